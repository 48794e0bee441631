/*
 * Checks how the forklift's buttons move the fork between local heights 0.1 and 0.2 and write the
 * shared up and down flags. Raising sets its flag at once, while lowering clears both and sets
 * down half a second later. A release clears both flags and pauses the move, and the next press
 * carries on from that height.
 */
#include "MachinesFixture.h"
#include "game/vehicles/machines/liftercontroller.h"

namespace {

using game::liftercontroller;
using machines_test::Machines;

// The fork stands lowered at local height 0.1 on its mast.
struct ForkliftFork : Machines {
    eng::GameObject* fork = nullptr;
    liftercontroller* lifter = nullptr;

    void SetUp() override {
        Machines::SetUp();
        eng::GameObject* mast = make("Mast");
        // Set away from the origin so that local and world heights differ: the fork's local 0.1 is
        // 1.1 in the world.
        mast->transform().setLocalPosition({5, 1, 5});
        fork = make("Fork", mast);
        fork->transform().setLocalPosition({0, 0.1f, 0.6f});
        lifter = make("ForkliftPanel")->addComponent<liftercontroller>();
        lifter->up1 = fork;
        frame();
    }
    void push(const char* op) { lifter->gameObject()->sendMessage(op); }
};

TEST_F(ForkliftFork, RaisingTakesTwoSecondsFromLowToHigh) {
    holdFlags(false, true);
    push("up");
    EXPECT_TRUE(gm().up);
    EXPECT_FALSE(gm().down);
    step(1.0f);
    EXPECT_NEAR(height(fork), 0.15f, 1e-5f);
    step(1.0f);
    EXPECT_FLOAT_EQ(height(fork), 0.2f);
    // Only the height moves, in the mast's frame.
    EXPECT_FLOAT_EQ(fork->transform().localPosition().z, 0.6f);
    EXPECT_EQ(eng::findTween(*fork, eng::TweenKind::move), nullptr);
}

TEST_F(ForkliftFork, LoweringArmsDownHalfASecondAfterThePressHeldOrNot) {
    const struct {
        const char* name;
        float releaseAfter;  // < 0: still held
    } cases[] = {{"quick tap", 0.05f}, {"held", -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        holdFlags(true, false);
        push("down");
        EXPECT_FALSE(gm().up);
        EXPECT_FALSE(gm().down);
        if (c.releaseAfter >= 0.0f) {
            step(c.releaseAfter);
            push("up2");
        }
        // The tap has now run 0.45 s and the held press 0.4 s, both short of the half second; the
        // next step brings them to 0.6 s and 0.55 s.
        step(0.4f);
        EXPECT_FALSE(gm().down);
        step(0.15f);
        EXPECT_TRUE(gm().down);
        push("up2");
    }
}

TEST_F(ForkliftFork, RaisingWithinTheHalfSecondStillEndsWithBothFlagsSet) {
    push("down");
    step(0.25f);
    // Raising clears down but does not cancel the pending lowering, which sets it again at 0.5 s.
    push("up");
    EXPECT_TRUE(gm().up);
    EXPECT_FALSE(gm().down);
    step(0.25f);
    EXPECT_TRUE(gm().up);
    EXPECT_TRUE(gm().down);
}

TEST_F(ForkliftFork, ReleasePausesTheForkAndEitherButtonResumesIt) {
    push("up");
    step(1.0f);
    push("up2");
    EXPECT_FALSE(gm().up);
    EXPECT_FALSE(gm().down);
    step(1.0f);
    EXPECT_NEAR(height(fork), 0.15f, 1e-5f);

    // Raising again carries on from 0.15: one more second to the top.
    push("up");
    step(1.0f);
    EXPECT_FLOAT_EQ(height(fork), 0.2f);

    push("down");
    step(1.0f);
    push("up2");
    step(1.0f);
    EXPECT_NEAR(height(fork), 0.15f, 1e-5f);
    // Half the travel is left, 0.05 at 0.05 a second, so one second reaches the bottom.
    push("down");
    step(1.0f);
    EXPECT_FLOAT_EQ(height(fork), 0.1f);
}

TEST_F(ForkliftFork, WithoutAForkTheButtonsStillWriteTheFlags) {
    lifter->up1 = nullptr;
    push("up");
    EXPECT_TRUE(gm().up);
    push("down");
    push("up2");
    step(0.5f);
    EXPECT_TRUE(gm().down);
    EXPECT_FALSE(gm().up);
}

}  // namespace
