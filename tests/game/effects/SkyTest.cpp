/*
 * Drives the weather cycle of daynightrain with scripted random draws and checks the sky material,
 * the rain object and the day and night state kept in the game manager. The fixture builds four
 * named skies, a rain object and a camera; tests then let time pass or call wait directly. Draws
 * must be queued before the change that consumes them. Tests that call wait run one second first,
 * so that the component's start, which resets the shared state, is already over.
 */
#include <set>

#include "EffectsFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "game/effects/daynightrain.h"

namespace {

using eng::Material;

struct EffectsSky : test::EffectsTest {
    std::vector<std::shared_ptr<Material>> skies;
    eng::GameObject* rain = nullptr;
    eng::GameObject* cam = nullptr;
    game::daynightrain* weather = nullptr;

    // The order of the names matters, since the component picks a sky by its place in the list.
    // Rain starts inactive, so finding it active later proves that a change switched it on.
    void SetUp() override {
        EffectsTest::SetUp();
        for (const char* name : {"day", "day rain", "night", "night rain"}) {
            skies.push_back(std::make_shared<Material>());
            skies.back()->name = name;
        }
        rain = make("rain");
        rain->setActive(false);
        cam = make("cam");
        weather = make("sky")->addComponent<game::daynightrain>();
        weather->skyboxes = skies;
        weather->rain = rain;
        weather->cam = cam;
    }
    std::string shown() {
        const auto& m = w->service<eng::Graphics>().skyMaterial();
        return m ? m->name : "scene sky";
    }
    // A quarter second has an exact binary form, so hundreds of steps add up without rounding
    // drift.
    void longStep(float seconds) { test::run(*w, seconds, 0.25f); }
    // Scripted draws: 0 day or clear, 1 night or rain.
    void draws(std::initializer_list<int> picks) {
        for (int p : picks) w->random().script({p ? 0.75 : 0.25});
    }
};

// The draws pair up as part of day, then weather: day clear, night rain, day rain. The checks
// stand at 99.5, 100.5, 249.5, 250.5 and 400.5 seconds, bracketing the first two changes.
TEST_F(EffectsSky, FirstChangeAfterAHundredSecondsThenEveryHundredAndFifty) {
    gm().tim = gm().daysky = gm().nightsky = 1;  // left by an earlier scene: reset at the start
    draws({0, 0, 1, 1, 0, 1});
    longStep(99.5f);
    EXPECT_EQ(gm().tim, -1);
    EXPECT_EQ(gm().daysky, -1);
    EXPECT_EQ(gm().nightsky, -1);
    EXPECT_EQ(shown(), "scene sky");
    longStep(1.0f);
    EXPECT_EQ(shown(), "day");
    EXPECT_FALSE(rain->activeSelf());
    longStep(149.0f);
    EXPECT_EQ(shown(), "day");
    longStep(1.0f);
    EXPECT_EQ(shown(), "night rain");
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_EQ(gm().tim, 1);
    EXPECT_EQ(gm().nightsky, 1);
    longStep(150.0f);
    EXPECT_EQ(shown(), "day rain");
    EXPECT_EQ(gm().daysky, 1);
}

struct Change {
    const char* what;
    std::initializer_list<int> picks;
    const char* sky;
};

// In the third case night with clear is refused, then day with clear is refused, and night with
// rain is taken.
TEST_F(EffectsSky, FromAClearDayWithAClearLastNightTheDrawsLeadToARainSky) {
    // Night rain takes 1/2 + 1/8 + ... = 2/3 of the draws, day rain the rest.
    const Change cases[] = {
        {"night rain at once", {1, 1}, "night rain"},
        {"clear by night sends it back to day", {1, 0, 0, 1}, "day rain"},
        {"and clear by day back to night", {1, 0, 0, 0, 1, 1}, "night rain"},
        {"a repeated part of the day is drawn again", {0, 0, 1, 1}, "night rain"},
    };
    longStep(1.0f);
    for (const Change& c : cases) {
        // Each call to wait changes this state, so every case sets it again: day now, with the
        // last day and the last night both clear.
        gm().tim = 0;
        gm().daysky = 0;
        gm().nightsky = 0;
        draws(c.picks);
        weather->wait();
        EXPECT_EQ(shown(), c.sky) << c.what;
        EXPECT_TRUE(rain->activeSelf()) << c.what;
    }
}

// The second change draws night rain. The new part of day is already stored when the cycle ends,
// so tim is 1 while nightsky keeps its -1, and no further wait is pending.
TEST_F(EffectsSky, WithTheCameraOffTheFirstRainDrawEndsTheCycle) {
    cam->setActive(false);
    draws({0, 0, 1, 1, 0, 1});
    longStep(100.5f);
    EXPECT_EQ(shown(), "day");  // clear skies still come
    longStep(150.0f);
    EXPECT_EQ(shown(), "day");
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_EQ(gm().tim, 1);
    EXPECT_EQ(gm().nightsky, -1);
    EXPECT_FALSE(weather->isInvoking("wait"));
}

// These draws are not scripted; sixty changes give all four skies room to appear.
TEST_F(EffectsSky, NoTwoChangesInARowShowTheSameSky) {
    longStep(1.0f);
    std::string last = shown();
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        weather->wait();
        EXPECT_NE(shown(), last) << "change " << i;
        last = shown();
        seen.insert(last);
        EXPECT_EQ(rain->activeSelf(), last.find("rain") != std::string::npos);
    }
    EXPECT_EQ(seen.size(), 4u);
}

// Night rain lies beyond the two skies left, so no material is set, yet the rest of the change
// goes through.
TEST_F(EffectsSky, AShortSkyListSkipsTheMissingSkyButStillSwitchesTheRain) {
    weather->skyboxes.resize(2);
    longStep(1.0f);
    draws({1, 1});
    weather->wait();
    EXPECT_EQ(shown(), "scene sky");
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_EQ(gm().nightsky, 1);
}

}  // namespace
