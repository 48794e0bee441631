#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

// Scrolls the main texture of its object's own material along v with the game
// time. While the renderer is off the offset keeps counting, so the texture
// jumps to the right place when it comes back on.
class repeattex : public eng::Behaviour {
public:
    float scrollSpeed = 0.0f;  // texture units per second
    float offset = 0.0f;
    eng::Ref<eng::Renderer> rend;

    void start() override;
    void update() override;
};

}  // namespace game
