#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// A dog walks once to its place (local z -23, height 0.07). At the mission's
// second stop it first puts the two other dogs where that stage wants them.
class dogdown : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> dog;
    eng::Ref<eng::GameObject> dog1;

    void start() override;
};

}  // namespace game
