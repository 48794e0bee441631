#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// A field of seven shadow casters ("square" and six copies) and the "line"
// falling 0.9 units every frame and coming back in at the top.
class SpawnCasters : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> casters;
    eng::Ref<eng::GameObject> line;

    void start() override;
    void update() override;
};

}  // namespace game
