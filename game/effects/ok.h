#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Hides the first five objects of `trye` when the scene calls `end`; missing entries are skipped.
class ok : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> trye;

    void end();
};

}  // namespace game
