#pragma once
// Binds a screen's reward operation to a rewarded ad: `ShowAd` asks the ads
// glue for one, and when the player earns the reward `onReward` is sent to
// `target` (and `onFail`, if named, when no ad could be shown). The vehicle
// picker's unlock button uses it so that its reward opens the vehicle.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class RewardedAdButton : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> target;
    std::string onReward;
    std::string onFail;

    void ShowAd();
};

}  // namespace game
