/*
 * Checks an arm panel whose buttons turn three joints, each about one axis at a fixed pace, and
 * also write the shared up and down flags. A release pauses its joint's tween and keeps it, so the
 * same button resumes the turn and the opposite one sends it the other way from where it stopped.
 * The tests inspect tweens straight after a press or step the world and read angles, and they stop
 * leftover tweens before reusing the joints.
 */
#include "MachinesFixture.h"
#include "game/vehicles/machines/liftercontro.h"

namespace {

using game::liftercontro;
using machines_test::Machines;

// An arm whose joints stand at y 20 (joint 0), z 0 (joint 1) and x 10 (joint 2).
struct JointArm : Machines {
    eng::GameObject* base = nullptr;
    eng::GameObject* rotor = nullptr;
    eng::GameObject* head = nullptr;
    liftercontro* arm = nullptr;

    void SetUp() override {
        Machines::SetUp();
        eng::GameObject* g = make("ArmPanel");
        base = part("Base", {0, 20, 0});
        rotor = part("Rotor", {0, 0, 0});
        head = part("Head", {10, 0, 0});
        arm = g->addComponent<liftercontro>();
        // The index in this list is the joint number used throughout, and the last test shortens
        // the list to take joints away.
        arm->controls = {base, rotor, head};
        frame();
    }
    // Buttons are bound by name in the scene.
    void push(const char* op) { arm->gameObject()->sendMessage(op); }
};

struct PressCase {
    const char* button;
    int joint;
    int axis;
    float to;      // after the library's half-turn rule
    // Measured from the joint's starting angle: down1 goes from 10 to 45, and 35 degrees at 15 a
    // second take about 2.33 s.
    float length;  // distance over the pace
    bool up, down;  // the hold flags after the press, both set before it
};

TEST_F(JointArm, EachPressTurnsItsJointTowardItsAngleAndWritesItsFlags) {
    const PressCase cases[] = {
        {"up", 0, 1, 0.0f, 20.0f / 15.0f, false, false},
        {"down", 0, 1, 40.0f, 20.0f / 15.0f, true, true},
        // 1080 lies three turns away: one turn nearer leaves two turns.
        {"right", 1, 2, 720.0f, 720.0f / 25.0f, true, true},
        {"left", 1, 2, -720.0f, 720.0f / 25.0f, false, false},
        {"up1", 2, 0, -15.0f, 25.0f / 15.0f, false, true},
        {"down1", 2, 0, 45.0f, 35.0f / 15.0f, true, true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Both flags start set, so a false afterwards proves the press cleared it, while a true
        // cannot tell setting from leaving alone.
        holdFlags(true, true);
        push(c.button);
        eng::GameObject* joints[] = {base, rotor, head};
        for (int j = 0; j < 3; ++j) {
            const eng::Tween* t = rotation(joints[j]);
            if (j != c.joint) {
                EXPECT_EQ(t, nullptr) << "joint " << j;
                continue;
            }
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->isLocal());
            EXPECT_EQ(t->easeType(), eng::EaseType::linear);
            EXPECT_EQ(t->delay(), 0.0f);
            for (int a = 0; a < 3; ++a) EXPECT_EQ(t->changes(a), a == c.axis) << "axis " << a;
            EXPECT_FLOAT_EQ(t->to()[c.axis], c.to);
            EXPECT_NEAR(t->length(), c.length, 1e-4f);
        }
        EXPECT_EQ(gm().up, c.up);
        EXPECT_EQ(gm().down, c.down);
        // Without this the next row would find a tween on a joint it expects to be idle. No frame
        // has run, so the joints still stand at their starting angles.
        for (eng::GameObject* j : joints) eng::stopTweens(*j);
    }
}

TEST_F(JointArm, HoldingTurnsAtThePaceAndStopsAtTheAngle) {
    push("down");
    step(1.0f);
    EXPECT_NEAR(angles(base).y, 35.0f, 1e-3f);
    // Only 5 of the 20 degrees are left, a third of a second, so this step runs past the end and
    // must stop at 40.
    step(1.0f);
    EXPECT_FLOAT_EQ(angles(base).y, 40.0f);
    EXPECT_EQ(rotation(base), nullptr);
    step(1.0f);
    EXPECT_FLOAT_EQ(angles(base).y, 40.0f);
    // The other angles are left alone.
    EXPECT_EQ(angles(base).x, 0.0f);
    EXPECT_EQ(angles(base).z, 0.0f);
}

TEST_F(JointArm, ReleaseFreezesTheTurnAndTheNextPressResumesOrRetargets) {
    push("right");
    step(2.0f);
    EXPECT_NEAR(angles(rotor).z, 50.0f, 1e-3f);
    push("stop1");
    step(3.0f);
    EXPECT_NEAR(angles(rotor).z, 50.0f, 1e-3f);
    ASSERT_NE(rotation(rotor), nullptr);
    EXPECT_TRUE(rotation(rotor)->paused());

    // The same button again: the paused turn goes on where it stood.
    push("right");
    EXPECT_FALSE(rotation(rotor)->paused());
    step(1.0f);
    EXPECT_NEAR(angles(rotor).z, 75.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotation(rotor)->to().z, 720.0f);

    // The other button of the pair turns it back from there.
    push("stop1");
    // From 75 the left target of -1080 is brought one turn nearer, to -720, and one second at 25
    // degrees a second brings the joint back to 50.
    push("left");
    EXPECT_FALSE(rotation(rotor)->paused());
    EXPECT_FLOAT_EQ(rotation(rotor)->to().z, -720.0f);
    step(1.0f);
    EXPECT_NEAR(angles(rotor).z, 50.0f, 1e-3f);
}

TEST_F(JointArm, EachReleasePausesOnlyItsOwnJoint) {
    const struct {
        const char* release;
        int joint;
    } cases[] = {{"stop", 0}, {"stop1", 1}, {"stop2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.release);
        push("down");
        push("right");
        push("down1");
        // Written after the presses, since those change the flags too and would hide what the
        // release does.
        holdFlags(true, false);
        push(c.release);
        eng::GameObject* joints[] = {base, rotor, head};
        for (int j = 0; j < 3; ++j) EXPECT_EQ(rotation(joints[j])->paused(), j == c.joint) << "joint " << j;
        // Releases leave the hold flags alone.
        EXPECT_TRUE(gm().up);
        EXPECT_FALSE(gm().down);
        for (eng::GameObject* j : joints) eng::stopTweens(*j);
    }
}

TEST_F(JointArm, LeftClearsBothFlagsAndRightLeavesThem) {
    holdFlags(true, true);
    push("right");
    EXPECT_TRUE(gm().up);
    EXPECT_TRUE(gm().down);
    push("left");
    EXPECT_FALSE(gm().up);
    EXPECT_FALSE(gm().down);
}

TEST_F(JointArm, MissingJointsStillWriteTheFlags) {
    // up1 has no joint here yet clears up and sets down; right and the two releases then leave
    // both as they are, so the checks below see the work of up1 alone.
    arm->controls = {base};  // joints 1 and 2 missing
    holdFlags(true, false);
    push("up1");
    push("right");
    push("stop1");
    push("stop2");
    EXPECT_FALSE(gm().up);
    EXPECT_TRUE(gm().down);
    push("left");
    EXPECT_FALSE(gm().down);
    // Rotor and head still exist but are no longer listed, so they must keep their starting
    // angles.
    step(0.5f);
    EXPECT_EQ(angles(rotor).z, 0.0f);
    EXPECT_EQ(angles(head).x, 10.0f);
}

}  // namespace
