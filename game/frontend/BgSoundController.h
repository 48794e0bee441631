#pragma once
// Keeps its own object (and whatever sound the scene gives it) across scene
// loads; only the first keeper lives.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class BgSoundController : public eng::Behaviour {
public:
    static eng::Ref<BgSoundController> instance;
    static BgSoundController* Instance() { return instance.get(); }
    static void ResetForTests() { instance.reset(); }

    void awake() override;
};

}  // namespace game
