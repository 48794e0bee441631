#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

// Blinks the sprite on `mate` green and white while the component is enabled.
// Every frame starts a cycle and sets `check`; a cycle runs only when it finds
// `check` set and clears it when it hands over to the next, so once the
// component is disabled the cycles die out and the sprite is left white.
class BlinkEffect : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> mate;
    bool check = false;

    void update() override;

private:
    eng::Routine blinkRoutine();
    void paint(const eng::Color& c) const;
};

}  // namespace game
