/*
 * Runs MobAdsNetwork in a small engine world against a simulated ad network, and checks which
 * units it requests, what it shows and in what order it reports outcomes. A test builds a world
 * from a generated settings file, adds the component, lets simulated time pass, and then compares
 * the network's request and show records and the world's log with the expected ones. The component
 * keeps its instance and ads in statics that outlive a world, so they are reset around every test
 * and again before a test builds another world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/services/ads/AdService.h"
#include "game/frontend/MobAdsNetwork.h"
#include "support/TestWorld.h"

using game::MobAdsNetwork;

namespace {

// Answers come after 0.1 s; a shown ad closes after 0.5 s.
struct Ads : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w;
    // Object made by the latest addGlue call; a test that adds a second one has to save this
    // pointer first.
    eng::GameObject* glueObject = nullptr;
    std::vector<std::string> order;  // outcomes and log lines, as they happen

    void SetUp() override { MobAdsNetwork::ResetForTests(); }
    void TearDown() override {
        // The world goes before the statics are reset, so whatever the component does while being
        // destroyed cannot leave state for the next test.
        w.reset();
        MobAdsNetwork::ResetForTests();
    }

    // Has to run before addGlue. Calling it again replaces the current world and its in-memory
    // preferences, but not the component's statics, so such a caller resets those first.
    void makeWorld(std::vector<std::string> interstitials = {"int-0", "int-1", "int-2"},
                   const char* applicationId = "com.example.drive") {
        nlohmann::json settings = {
            {"applicationId", applicationId},
            {"ads",
             {{"enabled", true},
              {"bannerUnit", "banner-0"},
              {"interstitialUnits", interstitials},
              {"rewardedUnit", "reward-0"},
              {"network", {{"initDelay", 0.1}, {"loadDelay", 0.1}, {"showDuration", 0.5}}}}}};
        dir.write("settings.json", settings.dump());
        eng::WorldConfig c;
        c.dataDir = dir.path();
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
    }
    MobAdsNetwork& addGlue(const char* name = "Ads") {
        glueObject = w->createObject(name);
        return *glueObject->addComponent<MobAdsNetwork>();
    }
    // A world with a glue that has initialised and whose first ads have answered.
    MobAdsNetwork& ready(std::vector<std::string> interstitials = {"int-0", "int-1", "int-2"}) {
        // The default 0.3 s covers 0.1 s of initialisation plus 0.1 s for the first ads to answer,
        // so the caller starts with all formats loaded.
        makeWorld(std::move(interstitials));
        MobAdsNetwork& g = addGlue();
        settle();
        return g;
    }
    void settle(float seconds = 0.3f) { test::run(*w, seconds); }
    eng::SimulatedAdNetwork& net() { return w->service<eng::AdService>().network(); }
    // Keeps request order and repeats, so a reload of the same unit shows up as another entry.
    std::vector<std::string> requested(const std::string& format) {
        std::vector<std::string> units;
        for (auto& r : net().requests())
            if (r.format == format) units.push_back(r.unit);
        return units;
    }
    // Copies the text into the action, because the action may run many frames after the caller's
    // argument is gone.
    MobAdsNetwork::Action note(std::string what) {
        return [this, what] { order.push_back(what); };
    }
};

// Unit 1 fails to load: the rotation skips on to unit 2 and wraps to unit 0 after it.
TEST_F(Ads, InterstitialUnitsRotateOnCloseAndFailure) {
    MobAdsNetwork& g = ready();
    // Armed before the show, since unit 1 is not requested until unit 0 closes. The close at 0.5
    // s, the failure at about 0.6 s and unit 2's answer at about 0.7 s all fit in the 0.8 s below.
    net().failNextLoad("int-1", "No fill");
    g.ShowInterstitial();
    settle(0.8f);  // shown, closed, unit 1 failed, unit 2 loaded
    EXPECT_TRUE(w->log().contains("HandleInterstitialFailedToLoad event received with message: No fill"));
    g.ShowInterstitial();
    settle(0.8f);
    // The last int-0 is requested when unit 2 closes: the index steps past the end of the three
    // units and returns to 0.
    EXPECT_EQ(requested("interstitial"), (std::vector<std::string>{"int-0", "int-1", "int-2", "int-0"}));
    EXPECT_EQ(net().shown(), (std::vector<std::string>{"interstitial int-0", "interstitial int-2"}));
    EXPECT_EQ(w->log().count("HandleInterstitialClosed event received"), 2u);
}

TEST_F(Ads, SingleInterstitialUnitIsReloadedAfterEveryCloseOrFailure) {
    MobAdsNetwork& g = ready({"only"});
    g.ShowInterstitial();
    // The first load has already succeeded, so the failure hits the reload made at the close. That
    // gives three requests: the initial one, the reload that fails, and the retry.
    net().failNextLoad("only", "No fill");
    settle(0.8f);
    EXPECT_EQ(requested("interstitial"), (std::vector<std::string>{"only", "only", "only"}));
    EXPECT_EQ(g.interstitialCounter, 0);
}

TEST_F(Ads, EmptyInterstitialListLoadsNothing) {
    MobAdsNetwork& g = ready({});
    EXPECT_TRUE(g.initialized);
    EXPECT_TRUE(requested("interstitial").empty());
    // With no units, explicit calls must be harmless too, not just the load made at
    // initialisation.
    g.ShowInterstitial();
    g.LoadInterstitial();
    settle();
    EXPECT_TRUE(net().shown().empty());
    EXPECT_EQ(requested("rewarded"), std::vector<std::string>{"reward-0"});  // the other formats still load
}

TEST_F(Ads, ShowInterstitialBeforeAnythingLoadedDoesNothing) {
    makeWorld();
    MobAdsNetwork& g = addGlue();
    g.ShowInterstitial();
    test::frames(*w, 2);
    g.ShowInterstitial();  // initialised, unit 0 still loading
    // Gives unit 0 time to load: an early show request is dropped, not remembered and carried out
    // once the ad arrives.
    settle();
    EXPECT_TRUE(net().shown().empty());
}

// The stored answer decides the mediation flag at initialisation and the extra of every request.
TEST_F(Ads, ConsentGivesPersonalisedRequestsOnly) {
    struct Case {
        const char* stored;  // null: never answered
        bool personalised;
    };
    for (Case c : {Case{nullptr, false}, Case{"0", false}, Case{"1", true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // The mediation flag is set at initialisation, so a case needs fresh statics to initialise
        // again in its own world.
        MobAdsNetwork::ResetForTests();
        makeWorld();
        if (c.stored) w->prefs().setInt("ConsentSet", std::stoi(c.stored));
        addGlue();
        settle();
        EXPECT_EQ(w->service<eng::AdService>().mediatedConsent(), c.personalised);
        ASSERT_EQ(net().requests().size(), 3u);  // interstitial, banner, rewarded
        for (auto& r : net().requests()) {
            EXPECT_EQ(r.query.keywords, std::vector<std::string>{"game"}) << r.format;
            // A request that may be personalised has no npa extra, read here as an empty string. A
            // missing answer counts like a stored 0: both expect npa to be "1" on the
            // interstitial, banner and rewarded requests.
            EXPECT_EQ(r.query.extras.count("npa") ? r.query.extras.at("npa") : "", c.personalised ? "" : "1")
                << r.format;
        }
    }
}

TEST_F(Ads, ConsentGivenLaterChangesTheNextRequestsButNotTheMediationFlag) {
    MobAdsNetwork& g = ready();
    w->prefs().setInt("ConsentSet", 1);
    // Initialising again must not load the three formats twice. The fourth request is the
    // interstitial reloaded after its close, and it reads the answer stored in the meantime.
    g.InitializeAds();  // as the consent panel does; the glue has initialised already
    g.ShowInterstitial();
    settle(0.8f);
    EXPECT_FALSE(w->service<eng::AdService>().mediatedConsent());
    ASSERT_EQ(net().requests().size(), 4u);  // no second initialisation
    EXPECT_TRUE(net().requests().back().query.extras.empty());
}

TEST_F(Ads, RewardedBeforeInitialisationFailsAtOnce) {
    makeWorld();
    // No frame runs between the call and the check, so the fail action has to be called before
    // ShowRewardedAd returns.
    addGlue().ShowRewardedAd(note("success"), note("fail"));
    EXPECT_EQ(order, std::vector<std::string>{"fail"});
}

TEST_F(Ads, RewardedStillLoadingFailsThenLogs) {
    makeWorld();
    MobAdsNetwork& g = addGlue();
    // Falls between the end of initialisation at 0.1 s and the earliest ad answer at 0.2 s.
    test::run(*w, 0.15f);  // initialised, the rewarded ad not answered yet
    ASSERT_TRUE(g.initialized);
    // The action looks at the log while it runs, which pins the order: plain "fail" means the
    // message had not been written yet.
    g.ShowRewardedAd(note("success"), [&] {
        order.push_back(w->log().contains("Rewarded ad is not ready yet") ? "fail after log" : "fail");
    });
    EXPECT_EQ(order, std::vector<std::string>{"fail"});
    EXPECT_TRUE(w->log().contains("Rewarded ad is not ready yet"));
}

// Watched to the end, the reward comes before the close, once, and a new ad starts loading.
TEST_F(Ads, RewardedWatchedPaysBeforeCloseAndReloads) {
    MobAdsNetwork& g = ready();
    // Records a different word if the close was logged first, so the check below covers the order
    // as well as the count.
    g.ShowRewardedAd(
        [&] { order.push_back(w->log().contains("RewardedAdClosed event received") ? "success after close" : "success"); },
        note("fail"));
    settle(0.8f);
    EXPECT_EQ(order, std::vector<std::string>{"success"});
    EXPECT_TRUE(w->log().contains("RewardedAdClosed event received"));
    EXPECT_EQ(requested("rewarded"), (std::vector<std::string>{"reward-0", "reward-0"}));
    // The first pair of actions must not fire again for the second ad; a leftover one would add
    // another "success" to the list.
    g.ShowRewardedAd(note("success 2"), note("fail 2"));  // the new ad has loaded
    settle(0.8f);
    EXPECT_EQ(order, (std::vector<std::string>{"success", "success 2"}));
}

TEST_F(Ads, RewardedOutcomeWhenClosedEarlyOrFailingToShow) {
    MobAdsNetwork& g = ready();
    net().behaviour().rewardWatched = false;
    g.ShowRewardedAd(note("success"), note("fail"));
    settle(0.8f);
    EXPECT_TRUE(order.empty());  // closed before the reward: neither action

    // By now the reload after the early close has been answered, so this show reaches the network
    // and fails there instead of being refused as not ready.
    net().failNextShow("reward-0", "Internal error");
    g.ShowRewardedAd(note("success"), note("fail"));
    settle();
    EXPECT_EQ(order, std::vector<std::string>{"fail"});
    EXPECT_TRUE(w->log().contains("RewardedAdFailedToShow event received with message: Internal error"));
    EXPECT_EQ(requested("rewarded").size(), 3u);  // after the close and after the failed show
}

TEST_F(Ads, RewardedLoadFailureRetriesTheSameUnit) {
    makeWorld();
    // Armed before the component exists, because its first frames already lead to the first load;
    // that is why ready() is not used here.
    net().failNextLoad("reward-0", "No fill");
    addGlue();
    settle(0.4f);
    EXPECT_EQ(requested("rewarded"), (std::vector<std::string>{"reward-0", "reward-0"}));
    EXPECT_TRUE(w->log().contains("RewardedAdFailedToLoad event received with message: No fill"));
}

TEST_F(Ads, BannerAtTheTopStaysHiddenUntilShownAndIsNotRetried) {
    MobAdsNetwork& g = ready();
    // After loading, the banner is on screen without a showBanner call; once hidden, it stays off
    // until showBanner.
    ASSERT_TRUE(MobAdsNetwork::bannerView);
    EXPECT_EQ(MobAdsNetwork::bannerView->position(), eng::AdPosition::Top);
    EXPECT_EQ(MobAdsNetwork::bannerView->size(), eng::AdSize::FullWidth);
    EXPECT_TRUE(MobAdsNetwork::bannerView->onScreen());
    g.HideBanner();
    settle(1.0f);
    EXPECT_FALSE(MobAdsNetwork::bannerView->onScreen());
    g.showBanner();
    EXPECT_TRUE(MobAdsNetwork::bannerView->onScreen());

    net().failNextLoad("banner-0", "Network error");
    g.loadBanner();
    // Ten times the load delay, long enough for a retry to appear. The count stays at two: the
    // load at initialisation and the explicit one.
    settle(1.0f);
    EXPECT_TRUE(w->log().contains("HandleFailedToReceiveAd event received with message: Network error"));
    EXPECT_EQ(requested("banner").size(), 2u);
}

TEST_F(Ads, SecondGlueRemovesItselfAndTheFirstKeepsItsAds) {
    MobAdsNetwork& first = ready();
    auto interstitial = MobAdsNetwork::interstitial;
    // Saved now because addGlue overwrites glueObject. Later the second object must be gone from
    // the world, while the first keeps its instance, its interstitial and its three requests.
    eng::GameObject* firstObject = glueObject;
    addGlue("Ads2");
    settle();
    EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
    EXPECT_EQ(w->find("Ads2"), nullptr);
    EXPECT_TRUE(firstObject->keptAcrossLoads());
    EXPECT_EQ(MobAdsNetwork::interstitial, interstitial);
    EXPECT_EQ(net().requests().size(), 3u);
}

TEST_F(Ads, PackageNameIsReportedAtStart) {
    makeWorld({"int-0"}, "com.example.drive");
    addGlue();
    test::frames(*w, 1);
    EXPECT_TRUE(w->log().contains("Package Name IS :com.example.drive"));

    // Without the reset, the instance from the first world could make the new component step
    // aside, as a second one does.
    MobAdsNetwork::ResetForTests();
    makeWorld({"int-0"}, "");
    addGlue();
    settle();
    ASSERT_TRUE(w->log().contains("Enter a valid package name in inspector view!"));
    EXPECT_TRUE(MobAdsNetwork::instance->initialized);  // does not stop initialisation
}

}  // namespace
