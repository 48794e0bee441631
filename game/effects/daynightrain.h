#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace game {

// The weather of a gameplay scene: 100 seconds after the start and then every
// 150 seconds a new sky of four (day or night, clear or rain), never the one
// last shown for that part of the day, with the rain object to match. The
// choice state lives in `tim`, `daysky` and `nightsky` of GameManager.
class daynightrain : public eng::Behaviour {
public:
    // By index: 0 day clear, 1 day rain, 2 night clear, 3 night rain.
    std::vector<std::shared_ptr<eng::Material>> skyboxes;
    eng::Ref<eng::GameObject> rain;
    eng::Ref<eng::GameObject> cam;  // rain may only start while this is switched on

    void start() override;
    void wait();
};

}  // namespace game
