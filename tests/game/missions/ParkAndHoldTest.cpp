// Park-and-hold stops: the stage flow of a stop once its bar is full, the stage
// table by level and stage, the route from stop to stop, the scene-bound
// operations and the cases the table leaves open.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/ClassInfo.h"
#include "engine/packages/path/PathMover.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/parkhold/checkDistance.h"
#include "support/VehicleEndFixture.h"

namespace {

using levelflow_test::VehicleEnd;

// Comfortably past the hold (progress 2 at 0.8/s then 0.4/s: about 4.4 s).
constexpr float kHold = 4.6f;

struct ParkAndHold : VehicleEnd {
    eng::GameObject* root = nullptr;
    eng::GameObject* bar = nullptr;
    eng::GameObject* fill = nullptr;
    eng::GameObject* gauge = nullptr;
    eng::GameObject* map = nullptr;
    eng::RefList<eng::GameObject> controls;
    eng::RefList<eng::GameObject> extras;

    void SetUp() override {
        VehicleEnd::SetUp();
        root = w->createObject("Level3");
        bar = w->createObject("ParkBar");
        bar->setActive(false);
        fill = clipped("ParkFill");
        gauge = clipped("FuelFill", 0.1f);
        map = w->createObject("Minimap");
        controls = groups(9);
        extras = objects("extra", 2);
        gm().fuelamount = 0.1f;
    }

    // A stop at `at` facing `yaw`, with its marker and its four actors (the first
    // `activeActors` of them on), leading to `next`.
    game::checkDistance* stop(const std::string& name, eng::Vec3 at, float yaw, eng::GameObject* next = nullptr,
                              bool active = true) {
        eng::GameObject* g = w->createObject(name, root, false);
        g->transform().setLocalPosition(at);
        g->transform().setLocalEulerAngles({0, yaw, 0});
        eng::GameObject* marker = w->createObject(name + "Marker", g);
        auto* s = g->addComponent<game::checkDistance>();
        s->speed = 3.0f;  // the stop's own rate holds, whatever the scene says
        s->bar = bar;
        s->filling = fill;
        s->player = player;
        s->map = map;
        s->fuelfilling = gauge;
        s->anim = walkers(name + "Actor", 4);
        s->points = {marker, next};
        s->controls = controls;
        s->extrapoints = extras;
        g->setActive(active);
        return s;
    }
    // The vehicle onto the stop, facing a little off its way.
    void park(const game::checkDistance* s, float off = 3.0f) {
        const eng::Transform& t = s->gameObject()->transform();
        player->transform().setLocalPosition(t.position() + eng::Vec3(0.3f, 0, -0.2f));
        player->transform().setLocalEulerAngles({0, eng::wrap360(t.eulerAngles().y + off), 0});
    }
    // A fresh world for the next case of a table (the first case has one already).
    void fresh(bool first) {
        if (first) return;
        TearDown();
        SetUp();
    }
    void away() { player->transform().setLocalPosition({500, 0, 500}); }
    bool held() const { return player->getComponent<eng::Rigidbody>()->isKinematic; }
    int linesEqual(const char* text) const {
        int n = 0;
        for (const eng::LogLine& l : w->log().lines()) n += l.text == text;
        return n;
    }
    static bool moving(const eng::Ref<eng::GameObject>& g) { return g->getComponent<eng::PathMover>()->enabled(); }
};

// Actor states as letters: 'p' on, clip playing and mover enabled; 'c' on, clip
// playing, mover still; 'a' on and idle; 'x' off.
std::string actorStates(const eng::RefList<eng::GameObject>& anim) {
    std::string s;
    for (const eng::Ref<eng::GameObject>& a : anim) {
        const bool clip = ParkAndHold::playingDefault(a);
        s += !a->activeSelf() ? 'x' : clip && ParkAndHold::moving(a) ? 'p' : clip ? 'c' : 'a';
    }
    return s;
}

void setActors(const eng::RefList<eng::GameObject>& anim, const std::string& states) {
    for (int k = 0; k < anim.size(); ++k) anim[k]->setActive(k < static_cast<int>(states.size()) && states[k] == 'a');
}

TEST_F(ParkAndHold, StageTableByLevelAndStage) {
    struct Case {
        int level, stage;
        const char* before;   // actors a0..a3 before the arrival
        const char* arrival;  // after the arrival's row
        float delay;          // until the end step
        const char* end;      // after the end of the stage; null for a last stop
    };
    const Case cases[] = {
        {1, 1, "aaxx", "ppxx", 8, "xxxx"},  {1, 2, "xxxx", "pxxx", 6, "xxxx"},  {1, 3, "xxxx", "pxxx", 6, nullptr},
        {2, 1, "axxx", "pxxx", 8, "xxxx"},  {2, 2, "xxxx", "pxxx", 6, nullptr},  {3, 1, "xaxx", "cxxx", 5, "xaxx"},
        {3, 2, "axxx", "pxxx", 8, "xxxx"},  {3, 3, "axxx", "pxxx", 6, nullptr},  {4, 1, "aaax", "pppx", 8, "xxxx"},
        {4, 3, "xxxx", "pxxx", 6, "xxxx"},  {5, 2, "xxxx", "ppxx", 6, "xxxx"},  {6, 1, "xaxx", "cxxx", 5, "xaxx"},
        {6, 3, "xxxx", "ppxx", 6, nullptr},  {7, 2, "aaxx", "ppxx", 6, "xxxx"},  {8, 4, "axxx", "pxxx", 8, "xxxx"},
        {8, 5, "xxxx", "pppp", 8, "xxxx"},  {8, 6, "xxxx", "pppp", 6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.stage));
        fresh(&c == cases);
        gm().i_CurrentLevel = c.level;
        gm().count = c.stage;
        eng::GameObject* next = w->createObject("NextStop", root, false);
        game::checkDistance* s = stop("Stop", {10, 0, 10}, 90, next);
        const eng::RefList<eng::GameObject> anim = s->anim;
        setActors(anim, c.before);
        eng::Ref<eng::GameObject> self = s->gameObject(), marker = s->points[0];
        park(s);
        step(kHold);
        ASSERT_TRUE(s->reached());
        EXPECT_TRUE(held());
        EXPECT_FALSE(marker);
        EXPECT_FALSE(bar->activeSelf());
        EXPECT_FALSE(map->activeSelf());
        EXPECT_FALSE(hudOn());
        EXPECT_FALSE(gm().b_IsTimeEnable);
        EXPECT_EQ(actorStates(anim), c.arrival);
        EXPECT_EQ(gm().gamewin, c.end == nullptr);
        const bool refuels = (c.level == 3 || c.level == 6) && c.stage == 1;
        EXPECT_EQ(gm().fuelamount, refuels ? 1.0f : 0.1f);
        if (refuels) {
            EXPECT_EQ(widthOf(gauge), 1.0f);
        }

        step(c.delay - 0.3f);  // the cut-scene still on
        EXPECT_TRUE(self);
        EXPECT_FALSE(hudOn());
        EXPECT_EQ(gm().count, c.stage);
        step(0.3f);
        if (c.end) {
            EXPECT_FALSE(self);
            EXPECT_EQ(actorStates(anim), c.end);
            EXPECT_EQ(gm().count, c.stage + 1);
            EXPECT_TRUE(next->activeSelf());
            EXPECT_FALSE(held());
            EXPECT_TRUE(map->activeSelf());
            EXPECT_TRUE(hudOn());
            EXPECT_TRUE(gm().b_IsTimeEnable);
            EXPECT_FALSE(anyDialog());
        } else {
            // The last stop stays and the level ends through the level-end guard.
            EXPECT_TRUE(self);
            EXPECT_TRUE(shown("LevelCompleteDialog"));
            EXPECT_EQ(gm().count, c.stage);
            EXPECT_FALSE(next->activeSelf());
            EXPECT_FALSE(hudOn());
            EXPECT_FALSE(gm().b_IsTimeEnable);
            EXPECT_TRUE(held());
        }
    }
}

TEST_F(ParkAndHold, ControlGroupsFollowTheControlSet) {
    struct Case {
        int set;
        const char* onArrival;  // groups 0..8: 's' scaled to 0, 'o' switched off, '-' untouched
    };
    const Case cases[] = {{1, "ssssooo-o"}, {2, "ss--oooso"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        fresh(&c == cases);
        gm().i_CurrentLevel = 1;
        gm().i = c.set;
        game::checkDistance* s = stop("Stop", {0, 0, 0}, 0);
        park(s);
        step(kHold);
        ASSERT_TRUE(s->reached());
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(scaleOf(controls[k]), c.onArrival[k] == 's' ? 0.0f : 1.0f) << k;
            EXPECT_EQ(controls[k]->activeSelf(), c.onArrival[k] != 'o') << k;
        }
        step(8.0f);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(scaleOf(controls[k]), 1.0f) << k;
            EXPECT_TRUE(controls[k]->activeSelf()) << k;
        }
    }
}

TEST_F(ParkAndHold, ARouteOfThreeStopsFromTheRefuellingToTheWin) {
    gm().i_CurrentLevel = 3;
    game::checkDistance* third = stop("Stop3", {0, 0, -60}, 180, nullptr, false);
    game::checkDistance* second = stop("Stop2", {30, 0, -30}, 270, third->gameObject(), false);
    game::checkDistance* first = stop("Stop1", {0, 0, -20}, 0, second->gameObject());
    eng::Ref<eng::GameObject> s1 = first->gameObject(), s2 = second->gameObject(), s3 = third->gameObject();

    park(second);  // not its turn: still switched off
    step(kHold);
    EXPECT_FALSE(second->reached());
    EXPECT_EQ(gm().count, 1);

    // Facing 353.5 on a stop facing 0: the difference is not wrapped, so it never fills.
    park(first, -6.5f);
    step(kHold);
    EXPECT_FALSE(first->reached());
    EXPECT_NEAR(first->y_euler, 353.5f, 1e-3f);
    park(first, 6.5f);
    step(kHold);
    EXPECT_TRUE(first->reached());
    EXPECT_EQ(gm().fuelamount, 1.0f);
    step(5.0f);
    EXPECT_FALSE(s1);
    EXPECT_EQ(gm().count, 2);
    EXPECT_TRUE(s2->activeSelf());

    park(second, 6.0f);
    step(kHold);
    EXPECT_TRUE(second->reached());
    step(8.0f);
    EXPECT_FALSE(s2);
    EXPECT_EQ(gm().count, 3);

    park(third);
    step(kHold);
    EXPECT_TRUE(gm().gamewin);
    step(5.6f);  // 6 s from the arrival, which came about 0.2 s before the hold's end
    EXPECT_FALSE(anyDialog());
    step(0.4f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
    EXPECT_TRUE(s3);
    EXPECT_EQ(gm().count, 3);
}

TEST_F(ParkAndHold, OneArrivalPerStopHoweverLongTheVehicleStays) {
    gm().i_CurrentLevel = 1;
    eng::GameObject* next = w->createObject("NextStop", root, false);
    game::checkDistance* s = stop("Stop", {5, 0, 5}, 45, next);
    park(s);
    step(kHold);
    ASSERT_TRUE(s->reached());
    // Still on it, moved off and back: no second bar, no second cut-scene.
    away();
    step(1.0f);
    park(s);
    step(3.0f);
    EXPECT_FALSE(bar->activeSelf());
    step(5.0f);  // the single end step, 8 s after the arrival
    EXPECT_EQ(gm().count, 2);
    EXPECT_EQ(linesEqual("1"), 1);  // the stage written once
    step(10.0f);
    EXPECT_EQ(gm().count, 2);

    // At the last stop, staying on keeps one win.
    gm().count = 3;
    game::checkDistance* last = stop("Last", {-5, 0, 5}, 10);
    park(last);
    step(kHold + 6.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    step(8.0f);
    EXPECT_EQ(cues(), 1);
    EXPECT_EQ(gm().count, 3);
}

TEST_F(ParkAndHold, TheStopsOwnFillRateAndTheBarOnTheWay) {
    gm().i_CurrentLevel = 2;
    game::checkDistance* s = stop("Stop", {0, 0, 8}, 0);
    step(0.1f);
    EXPECT_EQ(s->speed, 0.4f);  // set when the stop starts, over the scene's 3
    park(s);
    step(2.0f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_NEAR(widthOf(fill), s->increse / 2.0f, 1e-6f);
    EXPECT_NEAR(s->zDist, glm::length(eng::Vec3(0.3f, 0, -0.2f)), 1e-4f);
    EXPECT_NEAR(s->y_euler, 3.0f, 1e-3f);
    step(2.2f);
    EXPECT_FALSE(s->reached());
    step(0.4f);
    EXPECT_TRUE(s->reached());
}

// A scene (or a saved stop) can carry every field of a stop, the last frame's
// distance and yaw difference included.
TEST(ParkAndHoldFields, EveryFieldIsKnownByName) {
    const eng::ClassInfo* info = eng::ClassRegistry::find("checkDistance");
    ASSERT_NE(info, nullptr);
    for (const char* field : {"speed", "bar", "filling", "player", "map", "fuelfilling", "anim", "points", "controls",
                              "extrapoints", "increse", "zDist", "y_euler"})
        EXPECT_NE(info->findField(field), nullptr) << field;
}

TEST_F(ParkAndHold, SceneBoundOperationsAddTimeAndEndTheLevel) {
    struct Case {
        const char* op;
        float added;
        float waitAfter;
        char a0;  // 'a' shown, 'c' its clip played
    };
    const Case cases[] = {{"free", 3.0f, 2.5f, 'a'}, {"free1", 5.0f, 3.0f, 'c'}, {"free2", 4.0f, 2.5f, 'c'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        fresh(&c == cases);
        gm().i_CurrentLevel = 3;
        gm().timer = 50.0f;
        game::checkDistance* s = stop("Stop", {0, 0, 30}, 0);
        if (c.a0 == 'c') s->anim[0]->setActive(true);
        step(0.1f);
        s->gameObject()->sendMessage(c.op);
        EXPECT_NEAR(gm().timer, 50.0f + c.added, 0.01f);
        EXPECT_EQ(actorStates(s->anim), std::string(1, c.a0) + "xxx");
        step(c.waitAfter - 0.1f);
        EXPECT_FALSE(anyDialog());
        step(0.2f);
        EXPECT_TRUE(shown("LevelCompleteDialog"));
    }
}

TEST_F(ParkAndHold, FuelstopMovesToStageTwoAndShowsTheExtraPoints) {
    gm().i_CurrentLevel = 6;
    game::checkDistance* s = stop("Stop", {0, 0, 30}, 0);
    s->extrapoints.set(1, {});  // a short list: the second skipped
    s->gameObject()->sendMessage("fuelstop");
    EXPECT_EQ(gm().count, 2);
    EXPECT_TRUE(extras[0]->activeSelf());
    EXPECT_FALSE(extras[1]->activeSelf());
    s->gameObject()->sendMessage("showChart");  // does nothing
    EXPECT_EQ(gm().count, 2);
}

TEST_F(ParkAndHold, AStopWithoutARowIsNeverReachedAndTheControlsStay) {
    struct Case {
        int level, stage;
    };
    for (const Case& c : {Case{9, 1}, Case{3, 4}, Case{2, 3}, Case{0, 1}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stage));
        fresh(c.level == 9);
        gm().i_CurrentLevel = c.level;
        gm().count = c.stage;
        game::checkDistance* s = stop("Stop", {0, 0, 0}, 0);
        park(s);
        step(10.0f);
        EXPECT_FALSE(s->reached());
        EXPECT_FALSE(held());
        EXPECT_TRUE(hudOn());
        EXPECT_TRUE(gm().b_IsTimeEnable);
        EXPECT_EQ(scaleOf(controls[0]), 1.0f);
        EXPECT_EQ(gm().count, c.stage);
    }
}

TEST_F(ParkAndHold, AStopMissingItsSceneObjectsStillRunsItsStage) {
    gm().i_CurrentLevel = 4;
    eng::GameObject* g = w->createObject("BareStop", root);
    auto* s = g->addComponent<game::checkDistance>();
    s->player = player;
    eng::Ref<eng::GameObject> self = g;
    step(kHold);  // the vehicle on it from the start
    ASSERT_TRUE(s->reached());
    EXPECT_FALSE(hudOn());
    step(8.0f);
    EXPECT_FALSE(self);
    EXPECT_EQ(gm().count, 2);
    EXPECT_TRUE(hudOn());
    EXPECT_FALSE(held());

    // Without a vehicle nothing happens at all.
    auto* lonely = w->createObject("NoVehicle", root)->addComponent<game::checkDistance>();
    step(kHold);
    EXPECT_FALSE(lonely->reached());
}

TEST_F(ParkAndHold, ALevelLostBeforeTheLastStopsWaitEndsAsTimeOver) {
    gm().i_CurrentLevel = 2;
    gm().count = 2;
    game::checkDistance* s = stop("Stop", {0, 0, 0}, 0);
    park(s);
    step(kHold);
    ASSERT_TRUE(s->reached());
    gm().time = true;  // the countdown ran out on the way
    gm().check1 = 1;
    step(6.2f);
    EXPECT_TRUE(shown("TimeOverDialog"));
    EXPECT_FALSE(shown("LevelCompleteDialog"));
}

}  // namespace
