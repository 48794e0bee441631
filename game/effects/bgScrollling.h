#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

// Scrolls the main texture of the material its object shares with others, so
// every object with that material scrolls; puts the material's offset back
// when it is switched off. Also starts the scene's two background particle systems.
class bgScrollling : public eng::Behaviour {
public:
    float speed = 0.0f;  // texture widths per second
    eng::Vec2 savedOffset{0, 0};

    void start() override;
    void update() override;
    void onDisable() override;

private:
    bool saved_ = false;
};

}  // namespace game
