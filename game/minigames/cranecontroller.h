#pragma once
// The crane's key set: of its six keys only `up` acts, setting the crane's
// part (`controls`[0]) turning about its local x axis for about nine minutes.
// There are no release keys, so nothing stops it early.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class cranecontroller : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> controls;

    void up();
    void down() {}
    void right() {}
    void left() {}
    void up1() {}
    void down1() {}
};

}  // namespace game
