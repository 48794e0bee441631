#pragma once
// First-run lock defaults: on a fresh installation every level but the first
// is locked, once. Levels opened later are never locked again.
#include "engine/core/Behaviour.h"

namespace game {

class LockInApps : public eng::Behaviour {
public:
    // The highest level the seeding gives a key.
    static constexpr int kSeededLevels = 30;

    void start() override;
};

}  // namespace game
