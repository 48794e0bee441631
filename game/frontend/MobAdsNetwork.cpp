/*
 * Loads and shows one banner, one interstitial and one rewarded ad at a time. The first component
 * to awake becomes the shared instance and outlives scene changes; start has the ad service
 * initialise, and its completion callback loads the kinds whose flags are set. The ads and the
 * tokens of their event handlers are static, while the unit ids and the game's callbacks belong to
 * the component. Interstitials move through the configured units as they close or fail to load,
 * and a rewarded ad is replaced after it closes or fails.
 */
#include "game/frontend/MobAdsNetwork.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/services/Application.h"
#include "engine/services/Settings.h"
#include "engine/services/ads/AdService.h"

namespace game {

eng::Ref<MobAdsNetwork> MobAdsNetwork::instance;
std::shared_ptr<eng::AdBanner> MobAdsNetwork::bannerView;
std::shared_ptr<eng::AdInterstitial> MobAdsNetwork::interstitial;
std::shared_ptr<eng::AdRewarded> MobAdsNetwork::rewardedAd;
MobAdsNetwork::InterstitialHooks MobAdsNetwork::interstitialHooks;
MobAdsNetwork::RewardedHooks MobAdsNetwork::rewardedHooks;

namespace {

// An ad event handler that reaches the glue while it lives.
template <class... A>
std::function<void(A...)> handler(MobAdsNetwork* glue, void (MobAdsNetwork::*fn)(A...)) {
    // The ads are held in statics and can outlast the component, so the reference is checked when
    // the event arrives, not when the handler is made. The argument list follows the method: none
    // for HandleAdLoaded, a message for HandleAdFailedToLoad.
    return [self = eng::Ref<MobAdsNetwork>(glue), fn](A... a) {
        if (MobAdsNetwork* g = self.get()) (g->*fn)(a...);
    };
}

// An empty action is skipped, so a caller of ShowRewardedAd may leave either one out.
void run(const MobAdsNetwork::Action& a) {
    if (a) a();
}

// A missing key and a value other than 1 both count as no consent.
bool consentGiven(const eng::Prefs& prefs) { return prefs.hasKey("ConsentSet") && prefs.getInt("ConsentSet") == 1; }

}  // namespace

void MobAdsNetwork::ResetForTests() {
    instance.reset();
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    // The tokens belong to the ads dropped above, so they are cleared with them.
    interstitialHooks = {};
    rewardedHooks = {};
}

eng::AdService& MobAdsNetwork::ads() { return world().service<eng::AdService>(); }

void MobAdsNetwork::awake() {
    // A later component removes itself before reading the settings, so the first one keeps its
    // ids, its callbacks and its place in the rotation.
    if (instance) {
        world().destroy(gameObject());
        return;
    }
    world().dontDestroyOnLoad(gameObject());
    instance = this;
    const eng::Settings& settings = world().service<eng::Settings>();
    BannerID = settings.ads.bannerUnit;
    RewardedVideoId = settings.ads.rewardedUnit;
    InterstitialIds = settings.ads.interstitialUnits;
    PackageName = settings.applicationId;
}

void MobAdsNetwork::start() {
    if (!initialized) {
        if (PackageName.empty()) log().error("Enter a valid package name in inspector view!");
        else log().info("Package Name IS :" + PackageName);
    }
    // Requests stay non-personalised until the player accepts, so there is no need to wait for the answer.
    InitializeAds();
}

void MobAdsNetwork::InitializeAds() {
    if (initialized) return;
    // Consent is handed over before initialisation begins. This call passes the answer known now;
    // CreateAdRequest reads the preference again for itself.
    ads().setMediatedConsent(consentGiven(world().prefs()));
    ads().initialize([self = eng::Ref<MobAdsNetwork>(this)](const eng::AdInitStatus&) {
        if (self) self->InitializationComplete();
    });
}

void MobAdsNetwork::InitializationComplete() {
    // Set only once the service reports back; from then on InitializeAds returns at once.
    initialized = true;
    if (intersitialUsed) LoadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    // Matches the unit 0 requested above, so the first rotation step goes to unit 1 if there is
    // one.
    interstitialCounter = 0;
    ads().setPauseInBackground(true);
}

eng::AdQuery MobAdsNetwork::CreateAdRequest() {
    eng::AdQuery::Builder b;
    b.addKeyword("game");
    // Consent is read for every request, so an answer given later applies from the next one.
    if (world().prefs().getInt("ConsentSet") != 1) b.addExtra("npa", "1");
    return b.build();
}

void MobAdsNetwork::loadBanner() {
    // The old banner is destroyed before its reference is replaced, as nothing here could reach it
    // afterwards.
    if (bannerView) bannerView->destroy();
    bannerView = ads().createBanner(BannerID, eng::AdSize::FullWidth, eng::AdPosition::Top);
    bannerView->loaded.add(handler(this, &MobAdsNetwork::HandleAdLoaded));
    bannerView->failedToLoad.add(handler(this, &MobAdsNetwork::HandleAdFailedToLoad));
    bannerView->opened.add(handler(this, &MobAdsNetwork::HandleAdOpened));
    bannerView->closed.add(handler(this, &MobAdsNetwork::HandleAdClosed));
    bannerView->leftApplication.add(handler(this, &MobAdsNetwork::HandleAdLeftApplication));
    // Loading comes after the handlers are attached, so an early result still reaches them.
    bannerView->load(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
    if (bannerView) bannerView->show();
}

void MobAdsNetwork::HideBanner() {
    if (bannerView) bannerView->hide();
}

void MobAdsNetwork::LoadInterstitial(int id) {
    // Without units there is nothing to load; the rotation would only call back here.
    if (InterstitialIds.empty()) return;
    // An id past the end falls back to the rotation: with three units, id 3 loads whichever unit
    // follows the counter. Only the upper end is checked, so id must not be negative. A valid id
    // leaves interstitialCounter alone, and the next rotation step continues from the counter, not
    // from id.
    if (id >= static_cast<int>(InterstitialIds.size())) {
        LoadInterstitial();
        return;
    }
    if (interstitial) interstitial->destroy();
    interstitial = ads().createInterstitial(InterstitialIds[static_cast<std::size_t>(id)]);
    // The tokens are kept because RemoveInterstitialEvents needs them to detach exactly these
    // handlers. Each load overwrites them, so removal has to come before the next load.
    interstitialHooks.loaded = interstitial->loaded.add(handler(this, &MobAdsNetwork::HandleInterstitialLoaded));
    interstitialHooks.failed =
        interstitial->failedToLoad.add(handler(this, &MobAdsNetwork::HandleInterstitialFailedToLoad));
    interstitialHooks.opened = interstitial->opened.add(handler(this, &MobAdsNetwork::HandleInterstitialOpened));
    interstitialHooks.closed = interstitial->closed.add(handler(this, &MobAdsNetwork::HandleInterstitialClosed));
    interstitialHooks.left =
        interstitial->leftApplication.add(handler(this, &MobAdsNetwork::HandleInterstitialLeftApplication));
    interstitial->load(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
    // With three units the counter goes 0, 1, 2; the next step makes it 3, which is reset to 0.
    // With a single unit each step loads that unit again.
    ++interstitialCounter;
    if (interstitialCounter < static_cast<int>(InterstitialIds.size())) {
        LoadInterstitial(interstitialCounter);
    } else {
        interstitialCounter = 0;
        LoadInterstitial(0);
    }
}

void MobAdsNetwork::ShowInterstitial() {
    // Without a loaded ad the call does nothing, and no new load is started here.
    if (interstitial && interstitial->hasLoaded()) interstitial->show();
}

void MobAdsNetwork::RemoveInterstitialEvents() {
    if (!interstitial) return;
    interstitial->loaded.remove(interstitialHooks.loaded);
    interstitial->failedToLoad.remove(interstitialHooks.failed);
    interstitial->opened.remove(interstitialHooks.opened);
    interstitial->closed.remove(interstitialHooks.closed);
    interstitial->leftApplication.remove(interstitialHooks.left);
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    rewardedAd = ads().createRewarded(RewardedVideoId);
    // As with the interstitial, these tokens describe the current ad only and are replaced
    // together with it.
    rewardedHooks.loaded = rewardedAd->loaded.add(handler(this, &MobAdsNetwork::HandleRewardedAdLoaded));
    rewardedHooks.failedToLoad =
        rewardedAd->failedToLoad.add(handler(this, &MobAdsNetwork::HandleRewardedAdFailedToLoad));
    rewardedHooks.opening = rewardedAd->opened.add(handler(this, &MobAdsNetwork::HandleRewardedAdOpening));
    rewardedHooks.failedToShow =
        rewardedAd->failedToShow.add(handler(this, &MobAdsNetwork::HandleRewardedAdFailedToShow));
    // The reward's type and amount do not matter to the game.
    rewardedHooks.earned = rewardedAd->earnedReward.add([self = eng::Ref<MobAdsNetwork>(this)](const eng::AdReward&) {
        if (self) self->OnSuccess();
    });
    rewardedHooks.closed = rewardedAd->closed.add(handler(this, &MobAdsNetwork::HandleRewardedAdClosed));
    rewardedAd->load(CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd(Action Success, Action Fail) {
    // With no ad object the new Fail runs directly, and the actions stored by an earlier call stay
    // as they were.
    if (!rewardedAd) {
        run(Fail);
        return;
    }
    // Stored before show because the outcome arrives later as an event: an earned reward runs
    // successAction through OnSuccess, and a failure to show runs failAction. Closing the ad runs
    // neither.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd->hasLoaded()) {
        rewardedAd->show();
    } else {
        // An ad that is still loading counts as a failure at once; the request is not kept for
        // when it is ready.
        run(failAction);
        log().info("Rewarded ad is not ready yet");
    }
}

void MobAdsNetwork::RemoveRewardedEvents() {
    if (!rewardedAd) return;
    rewardedAd->loaded.remove(rewardedHooks.loaded);
    rewardedAd->failedToLoad.remove(rewardedHooks.failedToLoad);
    rewardedAd->opened.remove(rewardedHooks.opening);
    rewardedAd->failedToShow.remove(rewardedHooks.failedToShow);
    rewardedAd->earnedReward.remove(rewardedHooks.earned);
    rewardedAd->closed.remove(rewardedHooks.closed);
}

// PackageName comes from the settings read in awake. The market scheme opens the store app on
// Android.
void MobAdsNetwork::RateUs() { world().service<eng::Application>().openURL("market://details?id=" + PackageName); }

void MobAdsNetwork::HandleAdLoaded() { log().info("HandleAdLoaded event received"); }
void MobAdsNetwork::HandleAdFailedToLoad(const std::string& message) {
    log().info("HandleFailedToReceiveAd event received with message: " + message);
}
void MobAdsNetwork::HandleAdOpened() { log().info("HandleAdOpened event received"); }
void MobAdsNetwork::HandleAdClosed() { log().info("HandleAdClosed event received"); }
void MobAdsNetwork::HandleAdLeftApplication() { log().info("HandleAdLeftApplication event received"); }

void MobAdsNetwork::HandleInterstitialLoaded() { log().info("HandleInterstitialLoaded event received"); }
void MobAdsNetwork::HandleInterstitialFailedToLoad(const std::string& message) {
    log().info("HandleInterstitialFailedToLoad event received with message: " + message);
    // Detaching comes first: LoadInterstitial replaces both the ad and the tokens, after which the
    // old handlers could no longer be removed.
    RemoveInterstitialEvents();
    LoadInterstitial();
}
void MobAdsNetwork::HandleInterstitialOpened() { log().info("HandleInterstitialOpened event received"); }
void MobAdsNetwork::HandleInterstitialClosed() {
    log().info("HandleInterstitialClosed event received");
    RemoveInterstitialEvents();
    LoadInterstitial();  // the next show uses the next unit
}
void MobAdsNetwork::HandleInterstitialLeftApplication() {
    log().info("HandleInterstitialLeftApplication event received");
}

void MobAdsNetwork::HandleRewardedAdLoaded() { log().info("RewardedAdLoaded event received"); }
void MobAdsNetwork::HandleRewardedAdFailedToLoad(const std::string& message) {
    // Uses the tokens of the failed ad, so it must run before the next line replaces them.
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    log().info("RewardedAdFailedToLoad event received with message: " + message);
}
void MobAdsNetwork::HandleRewardedAdOpening() { log().info("RewardedAdOpening event received"); }
void MobAdsNetwork::HandleRewardedAdFailedToShow(const std::string& message) {
    RemoveRewardedEvents();
    // Runs before the replacement is requested, so the caller hears of the failure without waiting
    // for another load.
    run(failAction);
    CreateAndLoadRewardedAd();
    log().info("RewardedAdFailedToShow event received with message: " + message);
}
void MobAdsNetwork::OnSuccess() { run(successAction); }
void MobAdsNetwork::HandleRewardedAdClosed() {
    RemoveRewardedEvents();
    // Prepares another ad for the next ShowRewardedAd, whether or not this one earned a reward.
    CreateAndLoadRewardedAd();
    log().info("RewardedAdClosed event received");
}

ENG_COMPONENT(MobAdsNetwork, eng::Behaviour) {
    // These three flags decide what InitializationComplete loads; a kind left off can still be
    // loaded by a direct call.
    c.field("bannerUsed", &MobAdsNetwork::bannerUsed);
    c.field("intersitialUsed", &MobAdsNetwork::intersitialUsed);
    c.field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
    c.op("InitializeAds", &MobAdsNetwork::InitializeAds);
    c.op("loadBanner", &MobAdsNetwork::loadBanner);
    c.op("showBanner", &MobAdsNetwork::showBanner);
    c.op("HideBanner", &MobAdsNetwork::HideBanner);
    c.op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
    c.op("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd);
    c.op("RemoveRewardedEvents", &MobAdsNetwork::RemoveRewardedEvents);
    c.op("RateUs", &MobAdsNetwork::RateUs);
}

}  // namespace game
