#include <set>

#include "ShipFixture.h"
#include "game/state/GameManager.h"

namespace {

using ship_test::Hub;

// The two ends of the ship's part, by level.
struct EndCase {
    int level;
    bool cannon;  // toopcontrol (else shipcontrols)
    bool cannonBtn, shipBtn, bar;
};

TEST_F(Hub, EndingThePartSwitchesOffByLevelAndMode) {
    const EndCase cases[] = {
        {1, false, false, false, true}, {2, false, false, true, true}, {7, false, false, true, false},
        {10, false, false, true, false}, {1, true, false, false, true}, {2, true, true, false, true},
        {7, true, true, false, false},  {10, true, true, false, false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.cannon ? " cannon" : " ship"));
        TearDown();
        SetUp();
        gm().i_CurrentLevel = c.level;
        hub->toopcontrols->setActive(true);
        if (c.cannon) hub->toopcontrol();
        else hub->shipcontrols();
        EXPECT_FALSE(hudOn());
        EXPECT_FALSE(w->find("PauseBtn")->getComponent<eng::SpriteButton>()->enabled());
        EXPECT_TRUE(frozen());
        EXPECT_EQ(on(hub->topobtn), c.cannonBtn);
        EXPECT_EQ(on(hub->shipbtn), c.shipBtn);
        EXPECT_FALSE(on(hub->cam2));
        EXPECT_FALSE(on(hub->map));
        EXPECT_EQ(on(hub->playerbar), c.bar);
        if (c.cannon) {
            EXPECT_FALSE(iconVisible(hub->arr[0]));
            EXPECT_FALSE(iconVisible(hub->playerarr[0]));
            EXPECT_FALSE(on(hub->toopcontrols));
            for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(hub->controls[k]), 1.0f);
        } else {
            EXPECT_TRUE(iconVisible(hub->arr[0]));
            EXPECT_TRUE(iconVisible(hub->playerarr[0]));
            EXPECT_TRUE(on(hub->toopcontrols));
            for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(hub->controls[k]), 0.0f);
        }
        EXPECT_FALSE(anyDialog());  // the end of the part alone wins nothing
    }
}

TEST_F(Hub, LevelTwoHandsTheBoatOverAfterFireFadeAndCutScene) {
    gm().gamewin = true;  // as the cannonball leaves it
    hub->toopcontrol();
    hub->fire();
    // Game seconds since the fire until the condition first holds (frames of 1/64 s
    // round each wait up a little, so the expected times carry a tolerance).
    float t = 0.0f;
    std::set<float> alphas;
    auto until = [&](auto pred) {
        while (!pred() && t < 30.0f) {
            step(levelflow_test::kStep);
            t += levelflow_test::kStep;
            if (fade->activeSelf()) alphas.insert(alpha());
        }
        return t;
    };
    until([&] { return on(hub->fies[1]); });
    EXPECT_LT(t, 0.05f);
    EXPECT_FALSE(on(hub->fies[0]));

    // 1 s later the target ship goes and the fade starts, with the sound held.
    EXPECT_NEAR(until([&] { return !on(hub->ships[0]); }), 1.0f, 0.05f);
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_TRUE(listenerPaused());
    // Darkening: ten steps of 0.1, one every 0.15 s.
    EXPECT_NEAR(until([&] { return alpha() >= 1.0f; }), 2.5f, 0.15f);
    alphas.erase(0.0f);
    EXPECT_EQ(alphas.size(), 10u);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(on(hub->came));
    EXPECT_TRUE(ship->activeSelf());
    // Dark for 1 s, then the switch.
    EXPECT_NEAR(until([&] { return !on(hub->came); }), 3.5f, 0.15f);
    EXPECT_FALSE(ship->activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // Lightening: ten steps of 0.1 s, the last just below 0; then the cut-scene.
    alphas.clear();
    EXPECT_EQ(logged("bbb"), 0);
    EXPECT_NEAR(until([&] { return !fade->activeSelf(); }), 4.5f, 0.25f);
    alphas.erase(alphas.lower_bound(0.95f), alphas.end());
    EXPECT_EQ(alphas.size(), 9u);  // 0.9 to 0.1 while the image is up; the tenth step ends it
    EXPECT_LT(alpha(), 0.0f);
    EXPECT_EQ(logged("bbb"), 1);
    EXPECT_TRUE(gm().FadeProcess);
    EXPECT_EQ(hub->tranparancy, 0.0f);
    EXPECT_EQ(hub->tranparancy1, 1.0f);
    EXPECT_TRUE(on(hub->ani));
    EXPECT_FALSE(hudOn());
    EXPECT_EQ(gm().cars, 0);

    // The cut-scene shows for 4 s, then the boat is the player's.
    const float cut = t;
    EXPECT_NEAR(until([&] { return !on(hub->ani); }) - cut, 4.0f, 0.05f);
    EXPECT_EQ(gm().cars, 1);
    EXPECT_EQ(gm().i, 1);
    EXPECT_TRUE(boat->activeSelf());
    EXPECT_EQ(minimap->target.get(), boat);
    EXPECT_TRUE(on(hub->map));
    EXPECT_TRUE(hudOn());
    EXPECT_EQ(scaleOf(hub->controls[0]), 1.0f);
    EXPECT_EQ(scaleOf(hub->controls[1]), 1.0f);
    EXPECT_EQ(scaleOf(hub->controls[2]), 2.0f);
    EXPECT_EQ(scaleOf(hub->controls[3]), 2.0f);
    EXPECT_TRUE(on(hub->cam1));
    EXPECT_FALSE(on(hub->cam2));  // the boat has its own view from now on
    EXPECT_TRUE(on(hub->arr[1]));
    EXPECT_TRUE(on(hub->arr[2]));
    EXPECT_FALSE(on(hub->arr[3]));
    EXPECT_TRUE(listenerPaused());
    EXPECT_FALSE(anyDialog());  // the level goes on with the boat

    // A second fire starts nothing new.
    hub->ships.at(0)->setActive(true);
    hub->fire();
    step(4.0f);
    EXPECT_TRUE(on(hub->ships[0]));
    EXPECT_FALSE(fade->activeSelf());
    EXPECT_EQ(logged("bbb"), 1);
}

TEST_F(Hub, FireInLevelOneKeepsItsFireBurningAndNothingFollows) {
    gm().i_CurrentLevel = 1;
    hub->fire();
    step(0.1f);
    EXPECT_TRUE(on(hub->fies[0]));
    hub->fies.at(0)->setActive(false);
    step(levelflow_test::kStep);
    EXPECT_TRUE(on(hub->fies[0]));  // shown again every frame
    step(10.0f);
    EXPECT_FALSE(on(hub->fies[1]));
    EXPECT_TRUE(on(hub->ships[0]));
    EXPECT_FALSE(on(hub->ani));
    EXPECT_EQ(gm().cars, 0);
}

TEST_F(Hub, FireInOtherLevelsDoesNothing) {
    for (int level : {3, 7, 10, 11}) {
        SCOPED_TRACE(level);
        gm().i_CurrentLevel = level;
        hub->fire();
        step(6.0f);
        EXPECT_FALSE(on(hub->fies[0]));
        EXPECT_FALSE(on(hub->fies[1]));
        EXPECT_TRUE(on(hub->ships[0]));
        EXPECT_FALSE(fade->activeSelf());
    }
}

TEST_F(Hub, TheHandOverStepByLevel) {
    struct Case {
        int level;
        std::initializer_list<int> markers;
        bool pausedBefore, pausedAfter;
    };
    const Case cases[] = {
        {2, {1, 2}, false, true},
        {11, {3, 4, 5}, true, false},
        {7, {}, true, true},
        {7, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = c.level;
        w->service<eng::Audio>().setListenerPaused(c.pausedBefore);
        hub->ani->setActive(true);
        hub->ending();
        EXPECT_FALSE(on(hub->ani));
        EXPECT_EQ(gm().cars, 1);
        EXPECT_EQ(gm().i, 1);
        EXPECT_TRUE(boat->activeSelf());
        EXPECT_EQ(minimap->target.get(), boat);
        for (int k = 1; k < 6; ++k)
            EXPECT_EQ(on(hub->arr[k]), std::find(c.markers.begin(), c.markers.end(), k) != c.markers.end()) << k;
        EXPECT_EQ(listenerPaused(), c.pausedAfter);
    }
}

TEST_F(Hub, ControlsComeBackWithTheShipCameraOnlyBeforeTheHandOver) {
    hub->shipcontrols();
    hub->unhidecontrol();
    EXPECT_TRUE(on(hub->cam2));
    EXPECT_TRUE(on(hub->cam1));
    EXPECT_TRUE(hudOn());
    EXPECT_TRUE(on(hub->map));
    gm().cars = 1;
    hub->unhidecontrol();
    EXPECT_FALSE(on(hub->cam2));
}

TEST_F(Hub, WaitReportsTheWinThroughTheGuard) {
    gm().gamewin = true;
    hub->shipcontrols();
    hub->wait();
    step(0.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
}

TEST_F(Hub, WaitAfterTheCountdownRanOutShowsTimeOver) {
    gm().gamewin = true;
    gm().time = true;
    gm().check1 = 1;
    hub->wait();
    step(0.1f);
    EXPECT_TRUE(shown("TimeOverDialog"));
    EXPECT_FALSE(shown("LevelCompleteDialog"));
}

TEST_F(Hub, AHubWithNothingFilledInSkipsEverything) {
    auto* bare = w->createObject("Bare")->addComponent<game::controlshide>();
    bare->shipcontrols();
    bare->toopcontrol();
    bare->fire();
    step(10.0f);  // level 2: the whole sequence over empty references
    bare->ending();
    bare->unhidecontrol();
    EXPECT_EQ(gm().cars, 1);
    EXPECT_TRUE(bare->check);
}

}  // namespace
