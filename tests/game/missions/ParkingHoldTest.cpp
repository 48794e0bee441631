// The hold-to-park test and the trigger-held bar shared by the route stops.
#include <gtest/gtest.h>

#include "game/missions/StopHelpers.h"
#include "support/VehicleEndFixture.h"

namespace {

using game::HoldRule;
using game::HoldView;

// Checks how progress builds up while a vehicle holds a stop, and how the bar mirrors it. The
// first tests call `holdStep` with plain numbers, one frame per table row or many frames in a row.
// The scene fixture then calls the overload that reads distance and yaw from two objects and draws
// a real bar. The last fixture covers the simpler bar made of `fillHeldBar`, `takeHeldBar` and
// `dropHeldBar`. The caller owns the progress in both, so what one call leaves is what the next
// starts from.
struct HoldCase {
    const char* what;
    HoldRule rule;
    int level;
    float distance, yaw;
    float progress;  // before
    bool shown;      // before
    float width;     // before
    // after one frame of 0.25 s
    float wantProgress;
    bool wantShown;
    float wantWidth;
};

TEST(ParkingHoldStep, OneFrameTable) {
    const HoldRule park = game::kParkHold;
    const HoldRule pump = game::kPumpHold;
    // Columns follow `HoldCase`: rule, level, distance, yaw, then progress, shown and width before
    // and after. The width is normally half the progress, but the gain below 0.5 draws it at the
    // full progress first. Misaligned from empty therefore leaves 0.1 drawn although the progress
    // is lost, and the misaligned pump goes from 0.2 to 0.3 with a width of 0.3.
    const HoldCase cases[] = {
        // On the stop and aligned: 0.1 below 0.5 plus 0.1 aligned; the bar shows half.
        {"aligned from empty", park, 1, 0.0f, 0.0f, 0.0f, false, 0.0f, 0.2f, true, 0.1f},
        {"aligned past half", park, 1, 0.5f, 3.0f, 0.6f, true, 0.3f, 0.7f, true, 0.35f},
        {"+7 inclusive", park, 1, 1.0f, 7.0f, 0.6f, true, 0.3f, 0.7f, true, 0.35f},
        {"-7 inclusive", park, 1, 1.0f, -7.0f, 0.6f, true, 0.3f, 0.7f, true, 0.35f},
        // One frame misaligned hides the bar and loses the progress (the width stays drawn).
        {"7.5 degrees off", park, 1, 1.0f, 7.5f, 0.6f, true, 0.3f, 0.0f, false, 0.3f},
        {"misaligned from empty", park, 1, 1.0f, -8.0f, 0.0f, false, 0.0f, 0.0f, false, 0.1f},
        {"359 against 2: -357, not wrapped", park, 1, 0.0f, 2.0f - 359.0f, 0.6f, true, 0.3f, 0.0f, false, 0.3f},
        // Radius 1.25 inclusive; from there to 3 bar and progress keep.
        {"at 1.25", park, 1, 1.25f, 0.0f, 0.6f, true, 0.3f, 0.7f, true, 0.35f},
        {"just past 1.25", park, 1, 1.26f, 0.0f, 0.6f, true, 0.3f, 0.6f, true, 0.3f},
        {"backed out to 2.99", park, 1, 2.99f, 40.0f, 0.6f, true, 0.3f, 0.6f, true, 0.3f},
        {"at 3 lost", park, 1, 3.0f, 0.0f, 0.6f, true, 0.3f, 0.0f, false, 0.3f},
        {"level 0 never fills", park, 0, 0.0f, 0.0f, 0.0f, false, 0.0f, 0.0f, false, 0.0f},
        // The pump: radius 1.5, no level test, misalignment only stops the gain past 0.5.
        {"pump at 1.5", pump, 1, 1.5f, 0.0f, 0.6f, true, 0.3f, 0.7f, true, 0.35f},
        {"park at 1.5 keeps", park, 1, 1.5f, 0.0f, 0.6f, true, 0.3f, 0.6f, true, 0.3f},
        {"pump level 0", pump, 0, 0.0f, 0.0f, 0.0f, false, 0.0f, 0.2f, true, 0.1f},
        {"pump misaligned past half", pump, 1, 1.0f, 30.0f, 0.6f, true, 0.3f, 0.6f, true, 0.3f},
        {"pump misaligned below half", pump, 1, 1.0f, 30.0f, 0.2f, true, 0.2f, 0.3f, true, 0.3f},
        {"pump at 3 lost", pump, 1, 3.0f, 0.0f, 0.6f, true, 0.3f, 0.0f, false, 0.3f},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        float progress = c.progress;
        HoldView view{c.shown, c.width};
        // `progress` and `view` are passed in and changed in place. The result is false for each
        // row because the highest progress in the table is 0.7, well short of the 2 that counts as
        // reached.
        EXPECT_FALSE(game::holdStep(c.rule, c.distance, c.yaw, 0.25f, c.level, progress, view));
        EXPECT_NEAR(progress, c.wantProgress, 1e-5f);
        EXPECT_EQ(view.barShown, c.wantShown);
        EXPECT_NEAR(view.width, c.wantWidth, 1e-5f);
    }
}

// Frames until reached, aligned on the stop from empty.
int framesToReach(const HoldRule& rule, float dt, float& progressAtHalfTime) {
    float progress = 0.0f;
    HoldView view;
    // The bound turns a rule that never completes into -1 instead of an endless loop.
    for (int n = 1; n < 100000; ++n) {
        if (game::holdStep(rule, 0.2f, 1.0f, dt, 1, progress, view)) return n;
        // With a step of 1/64 s this samples after frame 40, where 40 times 0.0125 gives 0.5, the
        // point at which the gain halves.
        if (n == static_cast<int>(0.625f / dt)) progressAtHalfTime = progress;
    }
    return -1;
}

TEST(ParkingHoldStep, ReachedAtProgressTwoAfterAboutFourPointFourSeconds) {
    constexpr float dt = 1.0f / 64.0f;
    float atHalf = 0.0f;
    const int n = framesToReach(game::kParkHold, dt, atHalf);
    // 0.8 per second for 0.625 s to 0.5, then 0.4 per second to 2: 4.375 s.
    EXPECT_NEAR(atHalf, 0.5f, 0.02f);
    // 0.625 s for the first 0.5 and 1.5 / 0.4 = 3.75 s for the rest; two frames of slack absorb
    // rounding.
    EXPECT_NEAR(n * dt, 4.375f, 2 * dt);

    // Reached in the frame that brings the width to 1, not before.
    float progress = 1.99f;
    HoldView view{true, 0.995f};
    // 0.001 s adds only 0.0004, giving 1.9904; the next call adds 0.012 and passes 2.
    EXPECT_FALSE(game::holdStep(game::kParkHold, 0.0f, 0.0f, 0.001f, 1, progress, view));
    EXPECT_TRUE(game::holdStep(game::kParkHold, 0.0f, 0.0f, 0.03f, 1, progress, view));
    EXPECT_GE(progress, 2.0f);
}

struct ParkingHoldScene : levelflow_test::VehicleEnd {
    eng::GameObject* stop = nullptr;
    game::HeldBar bar;
    float progress = 0.0f, distance = 0.0f, yaw = 0.0f;
    HoldView view;

    // The base set-up has to run first, since the objects below are created in its world.
    void SetUp() override {
        VehicleEnd::SetUp();
        stop = w->createObject("Stop");
        stop->transform().setLocalPosition({10.0f, 0.0f, 5.0f});
        stop->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
        bar.frame = w->createObject("Bar");
        bar.frame->setActive(false);
        bar.fill = clipped("Fill");
    }
    // `distance` and `yaw` are outputs here, filled from the player and the stop; `progress` and
    // `view` carry over from frame to frame.
    bool frame(float dt = levelflow_test::kStep) {
        return game::holdStep(game::kParkHold, *player, *stop, bar, dt, 1, progress, view, distance, yaw);
    }
};

TEST_F(ParkingHoldScene, ReadsTheVehicleAndDrawsTheBar) {
    // One unit from the stop in z and 185 - 180 = 5 degrees off, so inside both the 1.25 radius
    // and the 7 degree limit.
    player->transform().setLocalPosition({10.0f, 0.0f, 6.0f});
    player->transform().setLocalEulerAngles({0.0f, 185.0f, 0.0f});
    EXPECT_FALSE(frame());
    EXPECT_FLOAT_EQ(distance, 1.0f);
    EXPECT_FLOAT_EQ(yaw, 5.0f);
    EXPECT_TRUE(bar.frame->activeSelf());
    EXPECT_NEAR(widthOf(bar.fill), progress / 2.0f, 1e-6f);

    // Starts at 1 for the frame already run above. The frame that reaches the stop is not counted,
    // which the two-step tolerance covers.
    int n = 1;
    while (!frame() && n < 1000) ++n;
    EXPECT_NEAR(n * levelflow_test::kStep, 4.375f, 2 * levelflow_test::kStep);
    EXPECT_GE(widthOf(bar.fill), 1.0f);

    // Turned away: the bar goes, the progress with it.
    player->transform().setLocalEulerAngles({0.0f, 170.0f, 0.0f});
    // 170 - 180 = -10, outside the limit, so a single frame is enough to lose a full bar.
    EXPECT_FALSE(frame());
    EXPECT_FALSE(bar.frame->activeSelf());
    EXPECT_FLOAT_EQ(progress, 0.0f);
    // Yaws as the engine reports them: -10 is 350.
    player->transform().setLocalEulerAngles({0.0f, -10.0f, 0.0f});
    stop->transform().setLocalEulerAngles({0.0f, 355.0f, 0.0f});
    frame();
    // 350 - 355 = -5. Subtracting from the raw -10 would have given -365, and the difference is
    // not wrapped.
    EXPECT_FLOAT_EQ(yaw, -5.0f);
}

// With both references empty there is nothing to draw on, yet progress and `view` must advance as
// usual. The 1000 frames allowed are over 15 s, far more than the 4.4 s needed.
TEST_F(ParkingHoldScene, MissingBarOrFillStillReachesTheStop) {
    bar = {};
    player->transform().setLocalPosition(stop->transform().position());
    player->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    int n = 1;
    while (!frame() && n < 1000) ++n;
    EXPECT_LT(n, 1000);
    EXPECT_TRUE(view.barShown);
}

// For the bar that depends only on time spent inside a trigger: no distance, no alignment, and
// full at a progress of 1 rather than 2.
struct HeldBarTest : levelflow_test::VehicleEnd {
    game::HeldBar bar;
    float progress = 0.0f;
    eng::SpriteButton& pauseButton() { return *w->find("PauseBtn")->getComponent<eng::SpriteButton>(); }
    void SetUp() override {
        VehicleEnd::SetUp();
        bar.frame = w->createObject("Bar");
        bar.frame->setActive(false);
        bar.fill = clipped("Fill");
        bar.rate = 0.4f;
    }
    // Seconds of filling (whole frames of 1/64 s); true once full.
    bool fill(float seconds) {
        bool full = false;
        // Adding 0.5 rounds to the nearest frame, so 2.375 s becomes 152 frames.
        const int frames = static_cast<int>(seconds * 64.0f + 0.5f);
        // Only the last frame's answer is kept, so a true result means the bar is full at the end
        // of the span.
        for (int n = 0; n < frames; ++n) full = game::fillHeldBar(*w, bar, progress, levelflow_test::kStep);
        return full;
    }
};

TEST_F(HeldBarTest, FullAfterTwoAndAHalfSecondsAndPauseOffWhileFilling) {
    EXPECT_FALSE(fill(2.375f));
    EXPECT_TRUE(bar.frame->activeSelf());
    EXPECT_FALSE(pauseButton().enabled());
    EXPECT_NEAR(widthOf(bar.fill), 0.95f, 1e-4f);
    // Nine more frames make 161, or 1.006 at 0.4 per second. The extra frame keeps rounding from
    // leaving the sum just below 1.
    EXPECT_TRUE(fill(0.125f + levelflow_test::kStep));
    game::takeHeldBar(bar, progress);
    EXPECT_FLOAT_EQ(progress, 0.0f);
    EXPECT_FLOAT_EQ(widthOf(bar.fill), 0.0f);
    EXPECT_FALSE(bar.frame->activeSelf());
    // Taking a full bar empties and hides it but leaves pausing disabled, unlike `dropHeldBar`,
    // which enables the button again.
    EXPECT_FALSE(pauseButton().enabled());
}

TEST_F(HeldBarTest, LeavingEarlyEmptiesItAndTheNextVisitStartsFromZero) {
    EXPECT_FALSE(fill(2.0f));
    game::dropHeldBar(*w, bar, progress);
    EXPECT_FLOAT_EQ(progress, 0.0f);
    EXPECT_FLOAT_EQ(widthOf(bar.fill), 0.0f);
    EXPECT_FALSE(bar.frame->activeSelf());
    EXPECT_TRUE(pauseButton().enabled());
    EXPECT_FALSE(fill(2.0f));
    EXPECT_NEAR(progress, 0.8f, 1e-4f);

    // The fuel station's rate: 0.2 per second, full after 5 s.
    bar.rate = 0.2f;
    // Clears the 0.8 left from the visit above; otherwise the slower bar would fill after one
    // second.
    game::dropHeldBar(*w, bar, progress);
    EXPECT_FALSE(fill(4.875f));
    EXPECT_TRUE(fill(0.125f + levelflow_test::kStep));
}

TEST_F(HeldBarTest, MissingFrameStillCompletes) {
    // A scene without the frame object still reaches the stop.
    progress = 1.5f;
    bar.frame = {};
    // Progress already lies past 1, so a single call must report full even without a frame to
    // show.
    EXPECT_TRUE(game::fillHeldBar(*w, bar, progress, levelflow_test::kStep));
}

}  // namespace
