#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// On a stunt vehicle: push zones entered along the track's axes shove it
// forward, push objects shove it sideways, and slow zones slow the game down
// for a moment.
class force : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(eng::Collider& other) override;
    // Ends a slow zone.
    void wait();
};

}  // namespace game
