#pragma once
// A test panel for the ads glue: initialise, interstitial, banner and rewarded
// buttons, with counters of rewarded successes and failures.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class AdsCallingScript : public eng::Behaviour {
public:
    int success = 0;
    int fails = 0;
    eng::Ref<eng::Text> successCount;
    eng::Ref<eng::Text> failCOunt;

    void InitializeAds();
    void ShowIntersitial();
    void ShowBanner();
    void HideBanner();
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();
};

}  // namespace game
