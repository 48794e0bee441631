#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps the ship's throttle slider within its working range.
class shipconrols : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> slid;  // carries the throttle slider (0 to 1)

    void awake() override;
    // Bound to the slider's change.
    void Forwad();
};

}  // namespace game
