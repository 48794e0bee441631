#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A zone that slows the game while the jet ski passes through it.
class slow_motion : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void RESUME_TIME();
};

}  // namespace game
