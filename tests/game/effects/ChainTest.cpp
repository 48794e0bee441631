// Props chained by tween callbacks or by delayed calls, and moves asked for every frame.
#include "EffectsFixture.h"
#include "game/effects/CYCLEMOVE.h"
#include "game/effects/FinishMove.h"
#include "game/effects/carbody.h"
#include "game/effects/carmove2.h"
#include "game/effects/carsmove1.h"
#include "game/effects/jack.h"
#include "game/effects/jack1.h"
#include "game/effects/loopro.h"
#include "game/effects/looproat.h"
#include "game/effects/looproat1.h"

namespace {

using eng::TweenKind;
using eng::Vec3;
using Effects = test::EffectsTest;

// Follows a prop's local height frame by frame and notes where it turns and how long it rests.
struct Travel {
    // Both limits start beyond reach on the wrong side, so the first sample replaces them.
    float low = 1e9f, high = -1e9f;
    float longestRestAtLow = 0;
};

// Runs one prop of the given class alone and returns its range of heights and longest rest. As a
// template it can be stored in a table as a plain function pointer, one per class. Callers start
// the prop at its lower end.
template <class Prop>
Travel follow(test::EffectsTest& t, float seconds, Vec3 at) {
    eng::GameObject* g = t.make("prop", at);
    g->addComponent<Prop>();
    Travel tr;
    float rest = 0, last = at.y;
    for (int i = 0; i < static_cast<int>(seconds / test::kFrame); ++i) {
        t.frame();
        const float y = test::EffectsTest::pos(g).y;
        tr.low = std::min(tr.low, y), tr.high = std::max(tr.high, y);
        // Exact comparison is meant: a resting prop reports the same height each frame, and any
        // movement sets the count back to zero.
        rest = y == last ? rest + test::kFrame : 0;
        // The low value is only the lowest so far, so a prop started higher up could have a rest
        // there counted as one at the bottom.
        if (std::abs(y - tr.low) < 1e-4f) tr.longestRestAtLow = std::max(tr.longestRestAtLow, rest);
        last = y;
    }
    t.w->destroy(g);
    // One more frame lets the destruction take effect before the next case makes its prop.
    t.frame();
    return tr;
}

// One row of the jack table: which follower to run, the level to set and the heights and rest in
// seconds to expect.
struct JackCase {
    const char* member;
    Travel (*follow)(test::EffectsTest&, float, Vec3);
    int level;
    float high, low, rest;
};

TEST_F(Effects, JacksGoBetweenTheirLevelsHeightsAndRestAtTheLowerEnd) {
    const JackCase cases[] = {
        {"jack", follow<game::jack>, 3, -0.5f, -1.45f, 0.5f},  {"jack", follow<game::jack>, 4, -0.5f, -1.4f, 0.5f},
        {"jack1", follow<game::jack1>, 7, 0.7f, -0.2f, 0.2f},  {"jack1", follow<game::jack1>, 6, -0.2f, -1.3f, 0.2f},
        {"jack1", follow<game::jack1>, 1, -0.5f, -1.25f, 0.3f},
    };
    for (const JackCase& c : cases) {
        // Set before the prop exists, because its range depends on the level: the same class goes
        // from -0.2 to 0.7 at level 7 but from -1.3 to -0.2 at level 6.
        gm().i_CurrentLevel = c.level;
        Travel tr = c.follow(*this, 4.0f, {0, c.low, 0});
        EXPECT_NEAR(tr.high, c.high, 1e-4f) << c.member << " level " << c.level;
        EXPECT_NEAR(tr.low, c.low, 1e-4f) << c.member << " level " << c.level;
        // Two frames are about 0.03 s, tight enough to tell a rest of 0.2 s from one of 0.3 s.
        EXPECT_NEAR(tr.longestRestAtLow, c.rest, 2 * test::kFrame) << c.member << " level " << c.level;
    }
}

TEST_F(Effects, LooproTravelsBetweenItsHeightsRestingTwoSecondsAtTheBottom) {
    Travel tr = follow<game::loopro>(*this, 8.0f, {0, 9.12f, 0});
    EXPECT_NEAR(tr.high, 12.75f, 1e-4f);
    EXPECT_NEAR(tr.low, 9.12f, 1e-4f);
    EXPECT_NEAR(tr.longestRestAtLow, 2.0f, 2 * test::kFrame);
}

TEST_F(Effects, SwingPairsRunOnlyWhenCalledOtherwiseOnlyTheStartMotionIsSeen) {
    eng::GameObject* spinner = make("spinner");
    auto* pair = spinner->addComponent<game::looproat>();
    eng::GameObject* slider = make("slider");
    slider->addComponent<game::looproat1>();
    step(2.0f);
    EXPECT_NEAR(angles(spinner).x, 60.0f, 0.1f);  // 30 degrees a second
    EXPECT_NEAR(pos(slider).y, 2.0f, 0.05f);     // 1 unit a second
    EXPECT_EQ(tween(spinner, TweenKind::rotate)->loopType(), eng::LoopType::loop);

    // Brings the angle into 0 to 360, so -20 reads as 340. The 360 is added first because fmod
    // keeps the sign of its argument.
    auto dial = [&] { return std::fmod(angles(spinner).x + 360.0f, 360.0f); };
    pair->call("startMoving");  // as a button would: the swing replaces the spin
    step(0.4f);
    EXPECT_NEAR(dial(), 60.0f, 0.1f);  // its delay
    // The 0.1 s uses up the rest of a 0.5 s delay; then the swing covers the 80 degrees from 60 to
    // -20 at 55 degrees a second, about 1.45 s. One frame is worth about 0.86 degrees, hence the
    // wider tolerance.
    step(0.1f + 80.0f / 55.0f);
    EXPECT_NEAR(dial(), 340.0f, 1.5f);  // at x -20, and straight on
    step(50.0f / 55.0f);
    EXPECT_NEAR(dial(), 290.0f, 1.5f);  // at x -70, resting
    // The angle must not change during this time, which tells a rest at the end from a slow turn.
    step(0.3f);
    EXPECT_NEAR(dial(), 290.0f, 1e-3f);
}

TEST_F(Effects, FinishLineSweepsSideToSideTwoSecondsEachWay) {
    eng::GameObject* g = make("finish");
    g->addComponent<game::FinishMove>();
    step(2.0f);
    EXPECT_NEAR(pos(g).x, -3.5f, 1e-3f);
    step(2.0f);
    // The full sweep is 7 units in 2 s, so one second later the line is back at the middle.
    EXPECT_NEAR(pos(g).x, 3.5f, 1e-3f);
    step(1.0f);
    EXPECT_NEAR(pos(g).x, 0.0f, 1e-3f);
    step(1.0f);
    EXPECT_NEAR(pos(g).x, -3.5f, 1e-3f);
}

TEST_F(Effects, CarBodiesShowInTurnOnTheirTimers) {
    eng::GameObject* cars[] = {make("car0"), make("car1"), make("car2")};
    cars[1]->setActive(false);
    cars[2]->setActive(false);
    auto* show = make("show")->addComponent<game::carbody>();
    for (eng::GameObject* c : cars) show->cars.push_back(c);
    struct Shown {
        float at;
        int car;
    };
    // The changes come at 20, 50, 80 and 110 s: the first car has 20 s, later turns 30 s, and
    // after the last car the first returns. Samples lie half a second off a change.
    const Shown turns[] = {{19.5f, 0}, {20.5f, 1}, {49.5f, 1}, {50.5f, 2}, {80.5f, 0}, {110.5f, 1}};
    float now = 0;
    for (const Shown& s : turns) {
        // Coarse frames of 0.25 s keep the long run short. The helper takes a duration, so the
        // time already run is subtracted.
        test::run(*w, s.at - now, 0.25f);
        now = s.at;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cars[i]->activeSelf(), i == s.car) << "car " << i << " at " << s.at;
    }
}

TEST_F(Effects, CarBodiesWithTooFewEntriesSkipTheMissingOnes) {
    eng::GameObject* car0 = make("car0");
    eng::GameObject* car1 = make("car1", {}, nullptr);
    car1->setActive(false);
    auto* show = make("show")->addComponent<game::carbody>();
    show->cars.push_back(car0);
    show->cars.push_back(car1);
    // Passes the turn at 50 s, whose third car is not in the list, and the one at 80 s that brings
    // the first car back.
    test::run(*w, 80.5f, 0.25f);
    EXPECT_TRUE(car0->activeSelf());
    EXPECT_FALSE(car1->activeSelf());
}

// A vehicle looked up by its name, the driver that moves it, and the height-free end of its path:
// the target z and the seconds to get there.
struct Drive {
    const char* vehicle;
    void (*attach)(eng::GameObject&);
    float z, seconds;
};

TEST_F(Effects, VehiclesDrivenByNameKeepOneLoopingMove) {
    const Drive drives[] = {
        {"Model_Truck", test::attach<game::CYCLEMOVE>, 208, 90},
        {"Car_7", test::attach<game::carmove2>, 210, 25},
        {"Car_6", test::attach<game::carsmove1>, 460.5f, 15},
    };
    for (const Drive& d : drives) {
        eng::GameObject* vehicle = make(d.vehicle, {0, 0, 10});
        vehicle->setActive(false);
        eng::GameObject* a = make("a");
        eng::GameObject* b = make("b");
        d.attach(*a);
        d.attach(*b);  // two drivers of the same vehicle
        step(1.0f);
        EXPECT_EQ(pos(vehicle).z, 10.0f) << d.vehicle;
        vehicle->setActive(true);  // found from its first active frame
        step(d.seconds / 2);
        const eng::Tween* t = tween(vehicle, TweenKind::move);
        ASSERT_NE(t, nullptr) << d.vehicle;
        // Both drivers ask for the move each frame; had either request restarted it, the elapsed
        // time would be near zero.
        EXPECT_NEAR(t->elapsed(), d.seconds / 2, 1e-3f) << d.vehicle;
        // Halfway in time is halfway in distance: for the truck, 10 + (208 - 10) / 2 = 109 after
        // 45 s.
        EXPECT_NEAR(pos(vehicle).z, 10 + (d.z - 10) / 2, 0.05f) << d.vehicle;
        EXPECT_EQ(w->service<eng::TweenService>().count(), 1u) << d.vehicle;
        // The next row expects a single tween in the whole world, so this row's vehicle and
        // drivers must be gone first.
        for (auto* g : {vehicle, a, b}) w->destroy(g);
        frame();
    }
}

TEST_F(Effects, ADriveStoppedFromOutsideStartsAgainFromWhereTheVehicleStands) {
    eng::GameObject* truck = make("Model_Truck");
    make("driver")->addComponent<game::CYCLEMOVE>();
    step(45.0f);
    eng::stopTweens(*truck);
    // Read after the stop and before the next frame, since that frame already starts the new move.
    const float stood = pos(truck).z;
    frame();
    EXPECT_EQ(tween(truck, TweenKind::move)->from().z, stood);
}

}  // namespace
