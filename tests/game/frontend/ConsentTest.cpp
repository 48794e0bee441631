/*
 * Runs the consent question and the ad buttons against a simulated ad network, and checks which
 * requests go out and whether they are personalised. AdsWorld gives each test an in-memory
 * preference store and clears the static state of MobAdsNetwork before and after it. Consent
 * builds its panels in code, with or without the ad component, while AdTestPanel loads scene 2 and
 * clicks its buttons through the pointer service. Tests step time by hand, so the order of steps
 * and presses decides whether an ad is still loading, ready or closed.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/services/ads/AdService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
#include "game/frontend/AdsCallingScript.h"
#include "game/frontend/ConcentAndPolicy.h"
#include "game/frontend/MobAdsNetwork.h"
#include "support/TestWorld.h"

using game::MobAdsNetwork;

namespace {

// MD_TEST_DATA wins when it is set and not empty; otherwise the path is built from the directory
// compiled in.
std::string frontendData() {
    if (const char* env = std::getenv("MD_TEST_DATA"); env && *env) return std::string(env) + "/frontend";
    return std::string(MD_DEFAULT_DATA_DIR) + "/../tests/data/frontend";
}

// 1/64 s is exact in binary, so the ad service's 0.1 s answers land on known frames.
constexpr float kFrame = 1.0f / 64.0f;

// The fixture folder's settings: ads on, every answer after 0.1 s, a shown ad closing after 0.5 s.
struct AdsWorld : ::testing::Test {
    std::unique_ptr<eng::World> w;

    void SetUp() override {
        MobAdsNetwork::ResetForTests();
        eng::WorldConfig c;
        c.dataDir = frontendData();
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
    }
    void TearDown() override {
        // The world goes first, so whatever its components do to the static state while being
        // destroyed is cleared by the reset after it.
        w.reset();
        MobAdsNetwork::ResetForTests();
    }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    eng::SimulatedAdNetwork& net() { return w->service<eng::AdService>().network(); }
    // A request counts as personalised when it lacks the "npa" extra; the extra's value is not
    // looked at.
    bool personalised(const eng::SimulatedAdNetwork::Request& r) { return r.query.extras.count("npa") == 0; }
};

struct Consent : AdsWorld {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* consentPanel = nullptr;
    eng::GameObject* privacyPage = nullptr;
    game::ConcentAndPolicy* cp = nullptr;

    // The consent canvas with both panels as the scene has them (the question shown).
    void build(bool withGlue) {
        if (withGlue) w->createObject("AdsNetwork")->addComponent<MobAdsNetwork>();
        canvas = w->createObject("ConsentCanvas");
        consentPanel = w->createObject("ConsentPanel", canvas);
        privacyPage = w->createObject("PrivacyPage", canvas, false);
        cp = canvas->addComponent<game::ConcentAndPolicy>();
        cp->consentPanel = consentPanel;
        cp->privacyPanel = privacyPage;
        // One frame lets the components start, so the panel already reflects the stored answer
        // when the test looks at it.
        w->frame(kFrame);
    }
};

TEST_F(Consent, TheQuestionShowsOnlyUntilItIsAnswered) {
    struct Case {
        std::optional<int> stored;
        bool asked;
    };
    for (Case c : {Case{std::nullopt, true}, Case{0, false}, Case{1, false}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        // Each case needs a fresh world, so the fixture is taken down and set up by hand. The last
        // world is left to the framework's own TearDown.
        TearDown();
        SetUp();
        // Stored before `build`, because the panel decides in its first frame whether to ask.
        if (c.stored) w->prefs().setInt("ConsentSet", *c.stored);
        build(true);
        EXPECT_EQ(consentPanel->activeSelf(), c.asked);
        step(0.3f);
        // The glue initialises by itself; until the answer is 1 every request is non-personalised.
        ASSERT_FALSE(net().requests().empty());
        // An empty optional never equals 1, so a missing answer and a stored 0 both expect
        // non-personalised requests.
        for (auto& r : net().requests()) EXPECT_EQ(personalised(r), c.stored == 1) << r.format;
        EXPECT_EQ(w->prefs().hasKey("ConsentSet"), c.stored.has_value()) << "starting writes no answer";
    }
}

TEST_F(Consent, AcceptAfterInitialisationPersonalisesTheNextRequests) {
    build(true);
    // Initialising and loading take 0.1 s each, so 0.3 s leaves requests made before the answer.
    step(0.3f);
    ASSERT_TRUE(MobAdsNetwork::instance->initialized);
    const std::size_t before = net().requests().size();
    cp->Accept();
    EXPECT_EQ(w->prefs().getInt("ConsentSet", -1), 1);
    EXPECT_FALSE(consentPanel->activeSelf());
    MobAdsNetwork::instance->ShowInterstitial();
    // 0.5 s until the ad closes and 0.1 s for the following answer fit into 0.8 s.
    step(0.8f);  // shown, closed, the next one requested
    // Without a new request, back() would be one made before Accept and would say nothing about
    // it.
    ASSERT_GT(net().requests().size(), before);
    EXPECT_TRUE(personalised(net().requests().back()));
    EXPECT_FALSE(w->service<eng::AdService>().mediatedConsent()) << "the mediation flag keeps its first value";
}

TEST_F(Consent, DeclineKeepsRequestsNonPersonalised) {
    build(true);
    // Only one frame has passed, so the answer is in before the 0.1 s initialisation finishes.
    cp->Decline();
    step(0.3f);
    EXPECT_EQ(w->prefs().getInt("ConsentSet", -1), 0);
    EXPECT_FALSE(consentPanel->activeSelf());
    for (auto& r : net().requests()) EXPECT_FALSE(personalised(r)) << r.format;
}

TEST_F(Consent, WithoutTheGlueTheAnswerIsStillStoredAndThePagesWork) {
    build(false);
    cp->Accept();
    EXPECT_EQ(w->prefs().getInt("ConsentSet", -1), 1);
    EXPECT_FALSE(consentPanel->activeSelf());
    cp->ShowPrivacy();
    EXPECT_TRUE(privacyPage->activeSelf());
    cp->PrivacyOkay();
    EXPECT_FALSE(privacyPage->activeSelf());
    EXPECT_TRUE(net().requests().empty());
}

// The test panel scene of the fixture folder, pressed through its buttons.
struct AdTestPanel : AdsWorld {
    game::AdsCallingScript* panel = nullptr;

    // Replaces the base SetUp, so it has to call it first to get a world. If the scene fails to
    // load, the fatal assertion keeps the test body from running with a null panel.
    void SetUp() override {
        AdsWorld::SetUp();
        std::string error;
        ASSERT_TRUE(w->loadSceneNow(2, &error)) << error;
        panel = w->find("AdTestCanvas")->childByName("Panel")->getComponent<game::AdsCallingScript>();
    }
    void press(const char* button) {
        w->service<eng::Pointers>().click(w->find("AdTestCanvas")->childByName(std::string("Panel/") + button));
        w->frame(kFrame);
    }
    std::string text(const char* name) {
        return w->find("AdTestCanvas")->childByName(std::string("Panel/") + name)->getComponent<eng::Text>()->text;
    }
};

TEST_F(AdTestPanel, CountsRewardedOutcomesAndRestartsOnlyTheTexts) {
    w->frame(kFrame);
    // A little past 0.1 s: initialising is done, but the ad's own 0.1 s has only begun, so the
    // press counts as a failure.
    step(0.1f);  // initialised, the rewarded ad still loading
    press("RewardedBtn");
    EXPECT_EQ(panel->fails, 1);
    EXPECT_EQ(text("FailText"), "1");

    step(0.2f);  // loaded
    for (int k = 0; k < 2; ++k) {
        press("RewardedBtn");
        step(0.8f);  // watched, closed, reloaded
    }
    EXPECT_EQ(panel->success, 2);
    EXPECT_EQ(text("SuccessText"), "2");

    // InitBtn sets the texts to 0 but leaves the counters alone, so `success` stays 2 and the next
    // reward writes 3.
    press("InitBtn");
    EXPECT_EQ(text("SuccessText"), "0");
    EXPECT_EQ(text("FailText"), "0");
    press("RewardedBtn");
    step(0.8f);
    EXPECT_EQ(text("SuccessText"), "3") << "the counter went on from 2";
    EXPECT_EQ(panel->fails, 1);
}

TEST_F(AdTestPanel, BannerAndInterstitialButtonsReachTheGlue) {
    w->frame(kFrame);
    step(0.3f);
    press("HideBannerBtn");
    // Hiding keeps the banner object, so the pointer is still set and Show can bring the same
    // banner back.
    ASSERT_TRUE(MobAdsNetwork::bannerView);
    EXPECT_FALSE(MobAdsNetwork::bannerView->visible());
    press("ShowBannerBtn");
    EXPECT_TRUE(MobAdsNetwork::bannerView->onScreen());
    press("InterstitialBtn");
    // The whole list is compared, so a second ad shown by mistake would fail too.
    EXPECT_EQ(net().shown(), std::vector<std::string>{"interstitial int-0"});
}

TEST_F(AdTestPanel, WithoutTheGlueButtonsDoNothing) {
    // No frame has run since the scene was loaded, so the object goes before it can request an ad.
    // That is why the request list can be expected empty below.
    w->destroy(w->find("Ads"));
    w->frame(kFrame);
    for (const char* b : {"InitBtn", "InterstitialBtn", "RewardedBtn", "ShowBannerBtn", "HideBannerBtn"}) press(b);
    EXPECT_EQ(panel->fails, 0) << "no glue: no outcome at all";
    EXPECT_TRUE(net().requests().empty());
}

}  // namespace
