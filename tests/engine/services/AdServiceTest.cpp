#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/services/ads/AdService.h"

namespace {

using eng::AdService;

constexpr const char* kSettings = R"({ "ads": { "enabled": true,
    "network": { "initDelay": 0.1, "loadDelay": 0.2, "showDuration": 1.0, "failingUnits": { "bad-unit": "Internal error" } } } })";

// Records every event with the frame it arrived in.
struct Ads : ::testing::Test {
    test::DataWorld d{kSettings};
    AdService& ads = d.world->service<AdService>();
    std::vector<std::string> events;

    void note(const std::string& what) { events.push_back(std::to_string(d.world->time().frameCount()) + " " + what); }
    void initialise() {
        ads.initialize([](const eng::AdInitStatus&) {});
        test::run(*d.world, 0.2f);
    }
    template <class A>
    void watch(A& ad) {
        ad.loaded.add([this] { note("loaded"); });
        ad.failedToLoad.add([this](const std::string& m) { note("failed: " + m); });
        ad.opened.add([this] { note("opened"); });
        ad.closed.add([this] { note("closed"); });
        if constexpr (std::is_same_v<A, eng::AdRewarded>) {
            ad.failedToShow.add([this](const std::string& m) { note("failed to show: " + m); });
            ad.earnedReward.add([this](const eng::AdReward&) { note("reward"); });
        } else {
            ad.leftApplication.add([this] { note("left"); });
        }
    }
    std::uint64_t frame() const { return d.world->time().frameCount(); }
    std::string at(std::uint64_t f, const std::string& what) const { return std::to_string(f) + " " + what; }
};

TEST_F(Ads, InitialisationCompletesOnALaterFrame) {
    int completions = 0;
    ads.initialize([&](const eng::AdInitStatus&) { ++completions; });
    EXPECT_EQ(completions, 0);
    d.world->frame(test::kDt);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(ads.initialized());
    test::run(*d.world, 0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(ads.initialized());
}

TEST(AdsOff, InitialisationNeverCompletes) {
    test::DataWorld d;  // no settings file
    int completions = 0;
    d.world->service<AdService>().initialize([&](const eng::AdInitStatus&) { ++completions; });
    test::run(*d.world, 2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(d.world->log().contains("ads are off in the settings"));
}

TEST_F(Ads, LoadOutcomesFollowSettingsAndScripts) {
    struct Case {
        const char* unit;
        bool initialised;
        bool fill;
        const char* scripted;
        const char* outcome;
    } cases[] = {
        {"good-unit", true, true, nullptr, "loaded"},
        {"bad-unit", true, true, nullptr, "failed: Internal error"},
        {"good-unit", true, false, nullptr, "failed: No fill"},
        {"good-unit", true, true, "Network error", "failed: Network error"},
        {"good-unit", false, true, nullptr, "failed: the ad network is not initialised"},
    };
    for (const Case& c : cases) {
        test::DataWorld fresh{kSettings};
        auto& service = fresh.world->service<AdService>();
        if (c.initialised) {
            service.initialize([](const eng::AdInitStatus&) {});
            test::run(*fresh.world, 0.2f);
        }
        service.network().behaviour().fill = c.fill;
        if (c.scripted) service.network().failNextLoad(c.unit, c.scripted);
        auto ad = service.createInterstitial(c.unit);
        std::string outcome;
        ad->loaded.add([&] { outcome = "loaded"; });
        ad->failedToLoad.add([&](const std::string& m) { outcome = "failed: " + m; });
        ad->load({});
        EXPECT_EQ(ad->state(), eng::Ad::State::Loading) << c.unit;
        test::run(*fresh.world, 0.1f);
        EXPECT_EQ(outcome, "") << "answered before the load delay";
        test::run(*fresh.world, 0.15f);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(ad->hasLoaded(), std::string(c.outcome) == "loaded");
    }
}

TEST_F(Ads, EventsArriveOnLaterFramesEvenWithoutDelays) {
    initialise();
    ads.network().behaviour().loadDelay = 0.0f;
    auto ad = ads.createInterstitial("unit");
    watch(*ad);
    // A handler that shows the ad: its events wait for the next frame.
    ad->loaded.add([&] { ad->show(); });
    ad->load({});
    EXPECT_TRUE(events.empty());
    auto f = frame();
    d.world->frame(test::kDt);
    d.world->frame(test::kDt);
    EXPECT_EQ(events, (std::vector<std::string>{at(f + 1, "loaded"), at(f + 2, "opened")}));
}

TEST_F(Ads, RewardedAdEarnsItsRewardBeforeItCloses) {
    initialise();
    auto ad = ads.createRewarded("rewarded");
    watch(*ad);
    ad->load({});
    test::run(*d.world, 0.25f);
    ASSERT_TRUE(ad->hasLoaded());
    events.clear();
    d.world->time().setTimeScale(0.0f);  // a frozen game still sees its ad through
    ad->show();
    auto f = frame();
    EXPECT_TRUE(events.empty());
    test::run(*d.world, 1.1f);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], at(f + 1, "opened"));
    EXPECT_EQ(events[1].substr(events[1].find(' ')), " reward");
    EXPECT_EQ(events[2].substr(0, events[2].find(' ')), events[1].substr(0, events[1].find(' ')));  // same frame
    EXPECT_EQ(events[2].substr(events[2].find(' ')), " closed");
    EXPECT_FALSE(ad->hasLoaded());
    EXPECT_EQ(ads.network().shown(), (std::vector<std::string>{"rewarded rewarded"}));
    EXPECT_TRUE(d.world->log().contains("showing rewarded ad rewarded"));
}

TEST_F(Ads, RewardedShowOutcomes) {
    struct Case {
        bool load;
        bool watched;
        const char* scriptedShowFailure;
        std::vector<std::string> after;
    } cases[] = {
        {true, false, nullptr, {"opened", "closed"}},
        {true, true, "Ad expired", {"failed to show: Ad expired"}},
        {false, true, nullptr, {"failed to show: the ad has not loaded"}},
    };
    for (const Case& c : cases) {
        events.clear();
        initialise();
        ads.network().behaviour().rewardWatched = c.watched;
        if (c.scriptedShowFailure) ads.network().failNextShow("r", c.scriptedShowFailure);
        auto ad = ads.createRewarded("r");
        if (c.load) {
            ad->load({});
            test::run(*d.world, 0.25f);
        }
        watch(*ad);
        ad->show();
        test::run(*d.world, 1.1f);
        std::vector<std::string> got;
        for (auto& e : events) got.push_back(e.substr(e.find(' ') + 1));
        EXPECT_EQ(got, c.after);
    }
}

TEST_F(Ads, InterstitialShowsOnlyWhenLoadedAndOnce) {
    initialise();
    auto ad = ads.createInterstitial("inter");
    watch(*ad);
    ad->show();  // nothing loaded: nothing happens
    ad->load({});
    test::run(*d.world, 0.25f);
    ad->show();
    ad->show();  // already showing
    test::run(*d.world, 1.1f);
    ad->show();  // used up
    test::run(*d.world, 1.1f);
    std::vector<std::string> got;
    for (auto& e : events) got.push_back(e.substr(e.find(' ') + 1));
    EXPECT_EQ(got, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(ads.network().shown().size(), 1u);
}

TEST_F(Ads, DestroyedOrReloadedAdsDropTheirOldAnswers) {
    initialise();
    auto gone = ads.createInterstitial("a");
    auto reloaded = ads.createInterstitial("b");
    watch(*gone);
    watch(*reloaded);
    gone->load({});
    reloaded->load({});
    test::run(*d.world, 0.1f);
    gone->destroy();
    ads.network().failNextLoad("b", "first");
    reloaded->load({});  // the second load answers; the first answer is dropped
    test::run(*d.world, 0.5f);
    gone->load({});
    test::run(*d.world, 0.5f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].substr(events[0].find(' ') + 1), "failed: first");
}

TEST_F(Ads, RequestsCarryTheirKeywordsAndExtras) {
    initialise();
    auto banner = ads.createBanner("banner", eng::AdSize::FullWidth, eng::AdPosition::Top);
    banner->load(eng::AdQuery::Builder().addKeyword("game").addExtra("npa", "1").build());
    banner->load(eng::AdQuery::Builder().addKeyword("game").build());
    const auto& r = ads.network().requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].format, "banner");
    EXPECT_EQ(r[0].unit, "banner");
    EXPECT_EQ(r[0].query.keywords, (std::vector<std::string>{"game"}));
    EXPECT_EQ(r[0].query.extras, (std::map<std::string, std::string>{{"npa", "1"}}));
    EXPECT_TRUE(r[1].query.extras.empty());
}

TEST_F(Ads, BannerStaysHiddenUntilShownAndReportsTaps) {
    initialise();
    auto banner = ads.createBanner("banner", eng::AdSize::FullWidth, eng::AdPosition::Top);
    watch(*banner);
    banner->load({});
    banner->hide();
    test::run(*d.world, 0.25f);
    EXPECT_TRUE(banner->hasLoaded());
    EXPECT_FALSE(banner->onScreen());
    ads.network().click(*banner);  // not on screen: cannot be tapped
    banner->show();
    EXPECT_TRUE(banner->onScreen());
    ads.network().click(*banner);
    d.world->frame(test::kDt);
    std::vector<std::string> got;
    for (auto& e : events) got.push_back(e.substr(e.find(' ') + 1));
    EXPECT_EQ(got, (std::vector<std::string>{"loaded", "opened", "left", "closed"}));
    banner->destroy();
    banner->show();
    EXPECT_FALSE(banner->visible());
}

TEST_F(Ads, HandlersAreRemovedById) {
    auto ad = ads.createRewarded("r");
    int a = 0, b = 0;
    auto idA = ad->closed.add([&] { ++a; });
    ad->closed.add([&] { ++b; });
    ad->closed.remove(idA);
    ad->closed.raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(ad->closed.size(), 1u);
}

}  // namespace
