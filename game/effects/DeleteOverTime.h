#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Destroys its own object `deleteAfter` seconds after it starts or, with
// `deleteAfterChilderen` set, as soon as the object has no children left.
class DeleteOverTime : public eng::Behaviour {
public:
    float deleteAfter = 0.0f;
    bool deleteAfterChilderen = false;

    void start() override;
    void update() override;
};

}  // namespace game
