#include "ShipFixture.h"
#include "game/state/GameManager.h"
#include "game/vehicles/ship/echeckingdistanc.h"

namespace {

// The approach target at the origin, the player's vessel along +x, a second
// vessel and the fade image; the hub on "GamePlay" beside them.
struct Approach : ship_test::Hub {
    game::echeckingdistanc* target = nullptr;
    eng::GameObject* vessel = nullptr;
    eng::GameObject* escort = nullptr;

    void SetUp() override {
        Hub::SetUp();
        vessel = w->createObject("Vessel");
        vessel->addComponent<eng::Rigidbody>()->useGravity = false;
        vessel->transform().setPosition({500, 0, 0});
        escort = w->createObject("Escort");
        escort->addComponent<eng::Rigidbody>()->useGravity = false;
        eng::GameObject* g = w->createObject("Target", nullptr, false);
        target = g->addComponent<game::echeckingdistanc>();
        target->player = vessel;
        target->ship.push_back(escort);
        target->fadeImg = fade;
        g->setActive(true);
    }
    void at(float x) {
        vessel->transform().setPosition({x, 0, 0});
        step(levelflow_test::kStep);
    }
    bool kinematic(eng::GameObject* g) const { return g->getComponent<eng::Rigidbody>()->isKinematic; }
};

TEST_F(Approach, ArrivesWithinTheLevelsDistanceOnly) {
    struct Case {
        int level;
        float distance;
        bool arrives;
    };
    const Case cases[] = {
        {1, 30.0f, true},  {1, 30.01f, false}, {1, 40.0f, false}, {6, 45.0f, true},  {6, 40.0f, true},
        {6, 45.01f, false}, {9, 55.0f, true},  {9, 55.01f, false}, {2, 0.0f, false}, {7, 1.0f, false},
        {10, 1.0f, false}, {0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.distance);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = c.level;
        const float timer = gm().timer;
        at(c.distance);
        EXPECT_FLOAT_EQ(target->zDist, c.distance);
        EXPECT_EQ(target->check, c.arrives);
        EXPECT_EQ(gm().gamewin, c.arrives);
        EXPECT_EQ(kinematic(vessel), c.arrives);
        EXPECT_EQ(kinematic(escort), c.arrives);
        EXPECT_FLOAT_EQ(gm().timer, timer + (c.arrives ? 5.0f : 0.0f));
        EXPECT_EQ(fade->activeSelf(), c.arrives);
    }
}

TEST_F(Approach, TheFadeHandsThePartToTheHubAndTheGuardFollowsOnce) {
    gm().i_CurrentLevel = 6;
    w->service<eng::Audio>().setListenerPaused(true);  // left so by an earlier sequence
    at(44.0f);
    EXPECT_FALSE(listenerPaused());  // let go as soon as the fade starts
    float t = 0.0f;
    auto until = [&](auto pred) {
        while (!pred() && t < 20.0f) {
            step(levelflow_test::kStep);
            t += levelflow_test::kStep;
        }
        return t;
    };
    // Dark after 1.5 s; the hub switches off 1 s later.
    EXPECT_TRUE(hudOn());
    EXPECT_NEAR(until([&] { return !hudOn(); }), 2.5f, 0.2f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(hub->shipFrozen);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(hub->controls[k]), 0.0f);
    EXPECT_FALSE(on(hub->map));
    EXPECT_FALSE(anyDialog());
    // Light again after another second, the guard half a second later: about 4 s in all.
    EXPECT_NEAR(until([&] { return !fade->activeSelf(); }), 3.5f, 0.3f);
    EXPECT_EQ(logged("bbb"), 1);
    EXPECT_FALSE(anyDialog());
    EXPECT_NEAR(until([&] { return anyDialog(); }), 4.0f, 0.3f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    // Standing there does not arrive again.
    step(8.0f);
    EXPECT_EQ(cues(), 1);
    EXPECT_EQ(logged("bbb"), 1);
}

TEST_F(Approach, TheCountdownEndingBeforeTheGuardEndsInTimeOver) {
    gm().i_CurrentLevel = 1;
    at(10.0f);
    step(1.0f);
    gm().time = true;  // the clock ran out with the win already set
    gm().check1 = 1;
    step(4.0f);
    EXPECT_TRUE(shown("TimeOverDialog"));
    EXPECT_FALSE(shown("LevelCompleteDialog"));
}

TEST_F(Approach, MissingVesselsAndHubAreSkipped) {
    gm().i_CurrentLevel = 9;
    target->player = nullptr;
    step(0.5f);
    EXPECT_FALSE(target->check);
    target->player = vessel;
    target->ship.clear();
    w->destroy(w->find("GamePlay")->getComponent<game::controlshide>());
    at(0.0f);
    EXPECT_TRUE(target->check);
    step(6.0f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

}  // namespace
