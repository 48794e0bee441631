// The effects that hand one tween to the library when their object starts.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "EffectsFixture.h"
#include "game/effects/ButtonEffect.h"
#include "game/effects/DownArrowEffect.h"
#include "game/effects/LeftArrowEffect.h"
#include "game/effects/LoopRotate.h"
#include "game/effects/LoopRotatePim.h"
#include "game/effects/MOVETRYE.h"
#include "game/effects/Rotation.h"
#include "game/effects/arrowmove.h"
#include "game/effects/cartrye.h"
#include "game/effects/container.h"
#include "game/effects/dogdown.h"
#include "game/effects/dogmove.h"
#include "game/effects/downpos.h"
#include "game/effects/loadingrota.h"
#include "game/effects/moneybox.h"
#include "game/effects/moob.h"
#include "game/effects/move12.h"
#include "game/effects/moveTOO.h"
#include "game/effects/updown.h"
#include "game/effects/updown1.h"
#include "game/effects/whelling.h"
#include "game/effects/xxroatation.h"
#include "game/effects/yroatation2.h"
#include "game/effects/yroatation3.h"
#include "game/effects/zroatation1.h"
#include "game/effects/zroatation2.h"
#include "game/effects/zroatation3.h"

namespace {

using eng::EaseType;
using eng::LoopType;
using eng::TweenKind;
using eng::Vec3;
using Effects = test::EffectsTest;
using test::attach;

// One table row. The function pointer lets rows for different component types share one array, and
// the last two members have defaults, so a row names them only where it differs.
struct Expect {
    const char* member;
    void (*attach)(eng::GameObject&);
    TweenKind kind;
    std::initializer_list<int> axes;  // the axes the tween changes
    // Components on axes that are not listed are never compared; their zeros are only filler.
    Vec3 to;                          // on those axes
    float length;                     // seconds of one run
    LoopType loop;
    bool local;
    EaseType ease = EaseType::linear;
    float delay = 0;
};

// The single frame after attaching lets the component start and hand over its tween. A missing
// tween leaves only this function, because the assertion returns from it, so the caller's loop
// still goes on to the next row.
void check(test::EffectsTest& t, const Expect& e, Vec3 at = {0, 0, 0}) {
    eng::GameObject* g = t.make(e.member, at);
    e.attach(*g);
    t.frame();
    const eng::Tween* tw = test::EffectsTest::tween(g, e.kind);
    ASSERT_NE(tw, nullptr) << e.member;
    for (int axis = 0; axis < 3; ++axis) {
        bool named = std::find(e.axes.begin(), e.axes.end(), axis) != e.axes.end();
        // This is checked for unlisted axes too: a row with only Z fails if the tween also touches
        // X or Y.
        EXPECT_EQ(tw->changes(axis), named) << e.member << " axis " << axis;
        if (named) {
            EXPECT_NEAR(tw->to()[axis], e.to[axis], 1e-3f) << e.member << " axis " << axis;
        }
    }
    EXPECT_NEAR(tw->length(), e.length, 1e-3f) << e.member;
    EXPECT_EQ(tw->loopType(), e.loop) << e.member;
    EXPECT_EQ(tw->isLocal(), e.local) << e.member;
    EXPECT_EQ(tw->easeType(), e.ease) << e.member;
    EXPECT_EQ(tw->delay(), e.delay) << e.member;
    t.w->destroy(g);
    t.frame();
}

// These values index both the vectors and the tween's axes, so they have to stay 0, 1 and 2.
constexpr int X = 0, Y = 1, Z = 2;
constexpr auto R = TweenKind::rotate;
constexpr auto M = TweenKind::move;

// Lengths are written as degrees over degrees per second, which keeps the pace readable: whelling
// turns 720 degrees at 500 a second, a run of 1.44 seconds. Rotation goes from 5 to -14640, which
// is 14645 degrees at 20 a second, or 732.25 seconds. ButtonEffect covers 10 degrees because it
// swings from 5 to -5. Only updown1 has a delay.
TEST_F(Effects, SpinMembersTurnTheirObjectByTheirTable) {
    // A target several turns away is brought one turn nearer by the library (1080 runs 720 degrees).
    const Expect spins[] = {
        {"whelling", attach<game::whelling>, R, {Z}, Vec3(0, 0, -720), 720 / 500.0f, LoopType::loop, true},
        {"xxroatation", attach<game::xxroatation>, R, {X}, Vec3(10440, 0, 0), 10440 / 150.0f, LoopType::loop, true},
        {"yroatation2", attach<game::yroatation2>, R, {Y}, Vec3(0, 720, 0), 720 / 100.0f, LoopType::loop, true},
        {"yroatation3", attach<game::yroatation3>, R, {Y}, Vec3(0, 720, 0), 720 / 25.0f, LoopType::loop, true},
        {"zroatation1", attach<game::zroatation1>, R, {Z}, Vec3(0, 0, 720), 720 / 200.0f, LoopType::loop, true},
        {"zroatation2", attach<game::zroatation2>, R, {Z}, Vec3(0, 0, -720), 720 / 50.0f, LoopType::loop, true},
        {"zroatation3", attach<game::zroatation3>, R, {Z}, Vec3(0, 0, 720), 720 / 50.0f, LoopType::loop, true},
        {"LoopRotate", attach<game::LoopRotate>, R, {Z}, Vec3(0, 0, 720), 720 / 5.0f, LoopType::loop, true},
        {"LoopRotatePim", attach<game::LoopRotatePim>, R, {Y}, Vec3(0, 720, 0), 720 / 50.0f, LoopType::loop, false},
        {"MOVETRYE", attach<game::MOVETRYE>, R, {X}, Vec3(-720, 0, 0), 720 / 35.0f, LoopType::loop, false},
        {"cartrye", attach<game::cartrye>, R, {X}, Vec3(-720, 0, 0), 720 / 300.0f, LoopType::loop, false},
        {"loadingrota", attach<game::loadingrota>, R, {Z}, Vec3(0, 0, -720), 720 / 100.0f, LoopType::loop, false},
        // The nudge of 5 degrees comes first: the runs start there.
        {"Rotation", attach<game::Rotation>, R, {Z}, Vec3(0, 0, -14640), 14645 / 20.0f, LoopType::none, false},
        {"ButtonEffect", attach<game::ButtonEffect>, R, {Z}, Vec3(0, 0, -5), 10 / 45.0f, LoopType::pingPong, false},
        {"updown1", attach<game::updown1>, R, {X}, Vec3(80, 0, 0), 80 / 30.0f, LoopType::pingPong, true,
         EaseType::linear, 5},
    };
    for (const Expect& e : spins) check(*this, e);
}

// The objects start at the origin, so each target is also the distance covered: arrowmove goes
// 1.05 units at 0.5 a second and takes 2.1 seconds. The two dog rows move on two axes at once, so
// their length comes from the straight line: the square root of 8² + 1.93² is about 8.23, and at
// 1.5 a second that takes about 5.49 seconds.
TEST_F(Effects, BobbingAndWalkingMembersMoveTheirObjectByTheirTable) {
    const Expect moves[] = {
        {"arrowmove", attach<game::arrowmove>, M, {Y}, Vec3(0, -1.05f, 0), 1.05f / 0.5f, LoopType::loop, true},
        {"moob", attach<game::moob>, M, {Y}, Vec3(0, 4.3f, 0), 4.3f / 0.25f, LoopType::loop, true},
        {"move12", attach<game::move12>, M, {Y}, Vec3(0, 30, 0), 30 / 6.0f, LoopType::loop, true},
        {"moneybox", attach<game::moneybox>, M, {Y}, Vec3(0, -0.505f, 0), 0.505f / 0.05f, LoopType::pingPong, true},
        {"container", attach<game::container>, M, {Y}, Vec3(0, 3.7f, 0), 3.7f / 0.25f, LoopType::pingPong, true},
        {"dogmove", attach<game::dogmove>, M, {Y, Z}, Vec3(0, 1.93f, -8), std::hypot(8.0f, 1.93f) / 1.5f,
         LoopType::none, true},
        {"dogdown", attach<game::dogdown>, M, {Y, Z}, Vec3(0, 0.07f, -23), std::hypot(23.0f, 0.07f) / 1.5f,
         LoopType::none, true},
    };
    for (const Expect& e : moves) check(*this, e);
}

// The start at (1, 2, 5) tells offsets from fixed values. DownArrowEffect goes to y 1.8, which is
// 0.2 below its start, and LeftArrowEffect to x 1.2, which is 0.2 beyond it, while both aim at
// depth 0 whatever depth they start from. From the origin a fixed depth and an unchanged one would
// look the same.
TEST_F(Effects, ArrowEffectsSwingTowardsWorldZeroDepthWhileTheyBob) {
    const Expect arrows[] = {
        {"DownArrowEffect", attach<game::DownArrowEffect>, M, {X, Y, Z}, Vec3(1, 1.8f, 0), 0.5f, LoopType::pingPong,
         false, EaseType::easeOutSine},
        {"LeftArrowEffect", attach<game::LeftArrowEffect>, M, {X, Y, Z}, Vec3(1.2f, 2, 0), 0.5f, LoopType::pingPong,
         false, EaseType::easeOutSine},
    };
    for (const Expect& e : arrows) check(*this, e, {1, 2, 5});
}

// The run takes 732.25 seconds, so 733 is just past its end. The finished tween is gone from the
// object, and the angle reads as the full -14640, not wrapped into one turn; five more seconds
// show that nothing starts it again.
TEST_F(Effects, RotationEndsAtItsTargetAndIsNeverRestarted) {
    eng::GameObject* g = make("sign");
    g->addComponent<game::Rotation>();
    test::run(*w, 733.0f, 0.25f);
    EXPECT_EQ(tween(g, TweenKind::rotate), nullptr);
    const float end = g->transform().eulerAngles().z;
    EXPECT_EQ(end, -14640.0f);
    step(5.0f);
    EXPECT_EQ(g->transform().eulerAngles().z, end);
}

// The delay applies to each leg of the swing, not just to the first. The arm rests until 5
// seconds, reaches 80 degrees at about 7.67, still stands there at 12.57, leaves at 12.67 and is
// back at 0 at about 15.33.
TEST_F(Effects, UpDownSwingRestsFiveSecondsBeforeEachWay) {
    eng::GameObject* g = make("arm");
    g->addComponent<game::updown1>();
    step(4.9f);
    EXPECT_EQ(angles(g).x, 0.0f);
    step(0.1f + 80 / 30.0f);  // the first swing is up
    EXPECT_NEAR(angles(g).x, 80.0f, 1e-2f);
    step(4.9f);
    EXPECT_NEAR(angles(g).x, 80.0f, 1e-2f);  // resting at the top
    step(0.1f + 80 / 30.0f);
    EXPECT_NEAR(angles(g).x, 0.0f, 1e-2f);
}

// The start places of 9 and 8 differ from the fixed ones, so an untouched dog can be told from a
// placed one. The stage decides only the placing; the walk starts at all three stages.
TEST_F(Effects, DogsArePlacedOnlyAtTheSecondStop) {
    for (int stage : {1, 2, 3}) {
        // The stage is set before the frame in which the component starts, since the placing is
        // decided there.
        gm().count = stage;
        eng::GameObject* dog = make("dog", {9, 9, 9});
        eng::GameObject* dog1 = make("dog1", {8, 8, 8});
        eng::GameObject* walker = make("walker");
        auto* d = walker->addComponent<game::dogdown>();
        d->dog = dog;
        d->dog1 = dog1;
        frame();
        if (stage == 2) {
            EXPECT_EQ(pos(dog), Vec3(2.63f, 2, -10));
            EXPECT_EQ(pos(dog1), Vec3(2.63f, 1.62f, -3.67f));
            EXPECT_EQ(angles(dog), Vec3(-1.5f, 180, 0));
            EXPECT_EQ(angles(dog1), Vec3(-1.5f, 180, 0));
        } else {
            EXPECT_EQ(pos(dog), Vec3(9, 9, 9)) << stage;
            EXPECT_EQ(pos(dog1), Vec3(8, 8, 8)) << stage;
        }
        EXPECT_NE(tween(walker, TweenKind::move), nullptr) << "the walk runs at stage " << stage;
        for (auto* g : {dog, dog1, walker}) w->destroy(g);
    }
}

// The wait is the walk's own length of about 5.49 seconds plus a small margin. The exact
// comparison holds because a finished tween leaves the object on its target and not a rounded step
// short of it.
TEST_F(Effects, DogWalksOnceAndStopsAtItsPlace) {
    eng::GameObject* g = make("dog");
    g->addComponent<game::dogmove>();
    step(std::hypot(8.0f, 1.93f) / 1.5f + 0.1f);
    EXPECT_EQ(pos(g), Vec3(0, 1.93f, -8));
    EXPECT_EQ(tween(g, TweenKind::move), nullptr);
    step(10.0f);
    EXPECT_EQ(pos(g), Vec3(0, 1.93f, -8));
}

// The tilt is a sine of the game time itself, in degrees, with factor 5 for the box and 7 for the
// crate. With the time scale at 0 that time stands still, so tilt and height both hold; afterwards
// the wobble goes on from t and does not jump over the second spent waiting.
TEST_F(Effects, MoneyBoxWobbleFollowsGameTimeAndStandsWhileItIsHeld) {
    eng::GameObject* box = make("box");
    box->addComponent<game::moneybox>();
    eng::GameObject* crate = make("crate");
    crate->addComponent<game::container>();
    step(0.5f);
    // The time is read after the step, so it is the one that the last frame used for its angles.
    const float t = w->time().time();
    EXPECT_NEAR(angles(box).x, std::sin(5 * t), 1e-5f);
    EXPECT_EQ(angles(box).z, angles(box).x);
    EXPECT_EQ(angles(box).y, 0.0f);
    EXPECT_NEAR(angles(crate).z, std::sin(7 * t), 1e-5f);

    w->time().setTimeScale(0);
    const Vec3 held = angles(box);
    const float height = pos(box).y;
    step(1.0f);
    EXPECT_EQ(angles(box), held);
    EXPECT_EQ(pos(box).y, height);
    w->time().setTimeScale(1);
    step(0.25f);
    EXPECT_NEAR(angles(box).x, std::sin(5 * (t + 0.25f)), 1e-4f);
}

// With timeOrSpeed set to "time", ThatValueTime is the length itself. One second of delay and two
// of turning end exactly at the 3 seconds stepped below, where the angle is 90 and the tween is
// gone.
TEST_F(Effects, SceneSetRotationRunsOnceWithTheScenesKeys) {
    eng::GameObject* g = make("lever");
    auto* turn = g->addComponent<game::moveTOO>();
    turn->axis = "y";
    turn->value = 90;
    turn->timeOrSpeed = "time";
    turn->ThatValueTime = 2;
    turn->delay = 1;
    frame();
    const eng::Tween* t = tween(g, TweenKind::rotate);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->changes(Y));
    EXPECT_EQ(t->length(), 2.0f);
    EXPECT_EQ(t->delay(), 1.0f);
    EXPECT_EQ(t->loopType(), LoopType::none);  // its loop key holds a curve
    EXPECT_TRUE(t->isLocal());
    step(3.0f);
    EXPECT_EQ(angles(g).y, 90.0f);
    EXPECT_EQ(tween(g, TweenKind::rotate), nullptr);
}

// The level has to be set before the component starts, as it decides whether a tween is made at
// all. The rise of 0.00034 at 0.003 a second takes about 0.113 seconds; in level 3 no tween
// exists.
TEST_F(Effects, TinyRiseOnlyInLevelsTwoAndEleven) {
    for (int level : {2, 3, 11}) {
        gm().i_CurrentLevel = level;
        eng::GameObject* g = make("step");
        g->addComponent<game::updown>();
        frame();
        const eng::Tween* t = tween(g, TweenKind::move);
        if (level == 3) {
            EXPECT_EQ(t, nullptr);
        } else {
            ASSERT_NE(t, nullptr) << level;
            EXPECT_NEAR(t->length(), 0.00034f / 0.003f, 1e-4f);
            EXPECT_EQ(t->to().y, 0.00034f);
        }
        w->destroy(g);
    }
}

// The start at (5, 5, 5) shows that the place is overwritten outright and not added to, and it is
// in force after one frame.
TEST_F(Effects, FixedPlaceIsSetAtTheStart) {
    eng::GameObject* g = make("cargo", {5, 5, 5});
    g->addComponent<game::downpos>();
    frame();
    EXPECT_EQ(pos(g), Vec3(2.46f, -0.452f, 1.514f));
}

}  // namespace
