/*
 * Checks how LoopRotate_X starts, retimes, pauses and resumes its looping turn as its speed field
 * changes. The component looks at speed in repeated checks, so the tests set the field, let time
 * pass and read the outcome from the rotate tween on the object.
 */
#include "EffectsFixture.h"
#include "game/effects/LoopRotate_X.h"

namespace {

using eng::TweenKind;
using game::LoopRotate_X;
using Effects = test::EffectsTest;

// The whole 108000-degree spin is brought one turn nearer by the library: 107640 degrees.
constexpr float kStartLength = 107640.0f / 200.0f;

struct Band {
    float speed;
    float length;  // of the run after the first check
};

// Below 10 the start length stays. Strictly between 10 and 20 a run takes 360 seconds; from 20 up
// it takes 225, and exactly 10 falls in with that faster band.
TEST_F(Effects, PedalSpeedBandsRetimeTheSpin) {
    const Band bands[] = {
        {5.0f, kStartLength}, {9.99f, kStartLength}, {10.0f, 225.0f}, {10.5f, 360.0f},
        {15.0f, 360.0f},      {19.99f, 360.0f},      {20.0f, 225.0f}, {35.0f, 225.0f},
    };
    for (const Band& b : bands) {
        eng::GameObject* pedal = make("pedal");
        auto* spin = pedal->addComponent<LoopRotate_X>();
        spin->speed = b.speed;
        frame();
        const eng::Tween* t = tween(pedal, TweenKind::rotate);
        ASSERT_NE(t, nullptr) << b.speed;
        EXPECT_NEAR(t->length(), b.length, 1e-2f) << b.speed;
        EXPECT_FALSE(t->paused()) << b.speed;
        EXPECT_TRUE(t->isLocal());
        EXPECT_EQ(t->loopType(), eng::LoopType::loop);
        w->destroy(pedal);
    }
}

// Starting waits for the next check, but stopping shows after a single frame. The measured quarter
// second at 200 degrees a second gives 50 degrees.
TEST_F(Effects, PedalStandsUntilTheBikeMovesAndStopsInTheFrameItSlows) {
    eng::GameObject* pedal = make("pedal");
    auto* spin = pedal->addComponent<LoopRotate_X>();
    step(1.0f);  // speed 0 from the start: started and paused at once
    EXPECT_TRUE(tween(pedal, TweenKind::rotate)->paused());
    EXPECT_EQ(angles(pedal).x, 0.0f);

    spin->speed = 1.0f;
    step(0.5f);  // the next check comes within half a second
    EXPECT_FALSE(tween(pedal, TweenKind::rotate)->paused());
    float turning = angles(pedal).x;
    EXPECT_GT(turning, 0.0f);
    step(0.25f);
    EXPECT_NEAR(angles(pedal).x - turning, 50.0f, 0.5f);  // the start pace: 200 degrees a second

    spin->speed = 0.2f;
    frame();
    float stopped = angles(pedal).x;
    EXPECT_TRUE(tween(pedal, TweenKind::rotate)->paused());
    step(2.0f);
    EXPECT_EQ(angles(pedal).x, stopped);
}

// The length depends on what came before: speed 5 leaves the 360 seconds set at 15 in place and
// does not bring back the start length of 538.2.
TEST_F(Effects, PedalSlowingFromFifteenToFiveKeepsTheSlowLength) {
    eng::GameObject* pedal = make("pedal");
    auto* spin = pedal->addComponent<LoopRotate_X>();
    spin->speed = 15.0f;
    step(1.0f);
    spin->speed = 5.0f;
    step(1.5f);
    EXPECT_NEAR(tween(pedal, TweenKind::rotate)->length(), 360.0f, 1e-3f);
    EXPECT_FALSE(tween(pedal, TweenKind::rotate)->paused());
}

// Disabling does not end the checks, so speed 25 still brings the length to 225.
TEST_F(Effects, PedalChecksGoOnWhileTheComponentIsDisabled) {
    eng::GameObject* pedal = make("pedal");
    auto* spin = pedal->addComponent<LoopRotate_X>();
    frame();
    spin->setEnabled(false);
    spin->speed = 25.0f;
    step(0.5f);
    EXPECT_NEAR(tween(pedal, TweenKind::rotate)->length(), 225.0f, 1e-3f);
}

}  // namespace
