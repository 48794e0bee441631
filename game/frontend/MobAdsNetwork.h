#pragma once
// The game's one bridge to the ads service: initialises it once with the
// player's consent and keeps a banner, a rotating interstitial and a rewarded
// ad ready. The first glue lives for the whole run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/ads/AdQuery.h"
#include "engine/services/ads/Ads.h"

namespace eng {
class AdService;
}

namespace game {

class MobAdsNetwork : public eng::Behaviour {
public:
    using Action = std::function<void()>;

    static eng::Ref<MobAdsNetwork> instance;
    static std::shared_ptr<eng::AdBanner> bannerView;
    static std::shared_ptr<eng::AdInterstitial> interstitial;
    static std::shared_ptr<eng::AdRewarded> rewardedAd;
    // Drops the kept glue and its ads (tests only).
    static void ResetForTests();

    // Ad units and the store package name come from the settings file.
    std::string BannerID;
    std::string RewardedVideoId;
    std::string PackageName;
    std::vector<std::string> InterstitialIds;
    int interstitialCounter = -1;
    bool initialized = false;
    bool bannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;
    Action successAction;
    Action failAction;

    void awake() override;
    void start() override;

    void InitializeAds();
    eng::AdQuery CreateAdRequest();
    void loadBanner();
    void showBanner();
    void HideBanner();
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void ShowInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(Action Success, Action Fail);
    void RemoveRewardedEvents();
    void RateUs();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void OnSuccess();
    void HandleRewardedAdClosed();

private:
    eng::AdService& ads();
    void InitializationComplete();
    void RemoveInterstitialEvents();
    // The handler ids hooked to the current ads, so exactly these can be unhooked.
    struct InterstitialHooks {
        eng::Signal<>::Id loaded = 0, opened = 0, closed = 0, left = 0;
        eng::Signal<const std::string&>::Id failed = 0;
    };
    struct RewardedHooks {
        eng::Signal<>::Id loaded = 0, opening = 0, closed = 0;
        eng::Signal<const std::string&>::Id failedToLoad = 0, failedToShow = 0;
        eng::Signal<const eng::AdReward&>::Id earned = 0;
    };
    static InterstitialHooks interstitialHooks;
    static RewardedHooks rewardedHooks;
};

}  // namespace game
