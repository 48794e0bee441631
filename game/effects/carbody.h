#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Shows three scene objects in turn: the second 20 seconds after the start,
// then every 30 seconds the next one. The scene gives their first states;
// missing entries are skipped.
class carbody : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> cars;

    void start() override;
    void wait();
    void wait1();
    void wait2();

private:
    void swap(int off, int on, const char* next);
};

}  // namespace game
