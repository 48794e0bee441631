// The cannon's joint buttons in the ship battle.
#include "engine/core/Register.h"
#include "game/combat/toopcontrol.h"
#include "game/vehicles/machines/MachinesFixture.h"

namespace {

using machines_test::Machines;

// Barrel, turret and third joint, all at rest at 0.
struct Cannon : Machines {
    eng::GameObject* barrel = nullptr;
    eng::GameObject* turret = nullptr;
    eng::GameObject* tip = nullptr;
    game::toopcontrol* buttons = nullptr;

    void SetUp() override {
        Machines::SetUp();
        barrel = part("Barrel", {0, 0, 0});
        turret = part("Turret", {0, 0, 0});
        tip = part("Tip", {0, 0, 0});
        buttons = make("CannonPanel")->addComponent<game::toopcontrol>();
        buttons->toopo = barrel;
        buttons->toopo1 = turret;
        buttons->toopo2 = tip;
        frame();
    }
    // The scene binds the buttons by operation name.
    void push(const char* op) { ASSERT_EQ(buttons->gameObject()->sendMessage(op), 1) << op; }
    eng::GameObject* joint(int k) const { return k == 0 ? barrel : k == 1 ? turret : tip; }
    bool logged(const char* line) const { return w->log().contains(line); }
};

struct Operation {
    const char* op;
    int joint;     // the joint the press turns, or the release pauses
    bool press;
    int axis;      // presses: the local axis
    float to;      // presses: the end angle, after the library's half-turn rule
    float length;  // presses: seconds from 0 at the pace
    bool up, down; // the hold flags after the operation, both set before it
};

TEST_F(Cannon, EachOperationTurnsOrPausesItsOwnJointAndWritesItsFlags) {
    const Operation table[] = {
        {"up", 0, true, 0, -30.0f, 2.0f, false, false},
        {"down", 0, true, 0, 9.0f, 0.6f, false, false},
        // Three turns away: the library brings the end one turn nearer.
        {"right", 1, true, 2, 720.0f, 720.0f / 25.0f, false, false},
        {"left", 1, true, 2, -720.0f, 720.0f / 25.0f, false, false},
        // The third pair sets the flag opposite to its own name.
        {"up1", 2, true, 0, 0.0f, 0.0f, false, true},
        {"down1", 2, true, 0, -90.0f, 6.0f, true, false},
        {"stop", 0, false, 0, 0, 0, true, true},
        {"stop1", 1, false, 0, 0, 0, true, true},
        {"stop2", 2, false, 0, 0, 0, true, true},
    };
    for (const Operation& c : table) {
        SCOPED_TRACE(c.op);
        for (int k = 0; k < 3; ++k) eng::rotateTo(*joint(k), {{"y", 40.0f}, {"time", 10.0f}, {"islocal", true}});
        holdFlags(true, true);
        push(c.op);
        for (int k = 0; k < 3; ++k) {
            const eng::Tween* t = rotation(joint(k));
            ASSERT_NE(t, nullptr);
            if (!c.press || k != c.joint) {
                EXPECT_EQ(t->paused(), !c.press && k == c.joint) << "joint " << k;
                continue;
            }
            EXPECT_FALSE(t->paused());
            EXPECT_TRUE(t->isLocal());
            EXPECT_EQ(t->easeType(), eng::EaseType::linear);
            for (int a = 0; a < 3; ++a) EXPECT_EQ(t->changes(a), a == c.axis) << "axis " << a;
            EXPECT_FLOAT_EQ(t->to()[c.axis], c.to);
            EXPECT_NEAR(t->length(), c.length, 1e-4f);
        }
        EXPECT_EQ(gm().up, c.up);
        EXPECT_EQ(gm().down, c.down);
        for (int k = 0; k < 3; ++k) eng::stopTweens(*joint(k));
    }
    EXPECT_TRUE(logged("log"));  // up1's line
}

TEST_F(Cannon, HoldingUpPitchesTheBarrelToItsEndInTwoSecondsAndKeepsItThere) {
    push("up");
    step(1.0f);
    EXPECT_NEAR(angles(barrel).x, -15.0f, 1e-3f);
    step(1.0f);
    EXPECT_FLOAT_EQ(angles(barrel).x, -30.0f);
    step(1.0f);  // still held
    EXPECT_FLOAT_EQ(angles(barrel).x, -30.0f);
    push("stop");
    push("down");
    step(39.0f / 15.0f + 0.1f);
    EXPECT_NEAR(attitude(angles(barrel).x), 9.0f, 1e-3f);
    EXPECT_EQ(angles(turret), eng::Vec3(0, 0, 0));
    EXPECT_EQ(angles(tip), eng::Vec3(0, 0, 0));
}

TEST_F(Cannon, AReleaseHalfwayHoldsTheJointAndTheOppositePressTurnsItBackFromThere) {
    push("down1");
    step(3.0f);
    push("stop2");
    EXPECT_NEAR(attitude(angles(tip).x), 315.0f, 1e-3f);
    step(2.0f);
    EXPECT_NEAR(attitude(angles(tip).x), 315.0f, 1e-3f);
    push("up1");
    step(1.0f);
    EXPECT_NEAR(attitude(angles(tip).x), 330.0f, 1e-3f);
    step(2.0f);
    EXPECT_NEAR(attitude(angles(tip).x), 0.0f, 1e-3f);
}

TEST_F(Cannon, ASecondPressAfterAReleaseCarriesOnTowardTheSameEnd) {
    push("right");
    step(2.0f);
    push("stop1");
    step(1.0f);
    EXPECT_NEAR(angles(turret).z, 50.0f, 1e-2f);
    push("right");
    step(2.0f);
    EXPECT_NEAR(angles(turret).z, 100.0f, 1e-2f);
}

TEST_F(Cannon, ReleasesLeaveTheFlagsOfTheLastPressUntilAPressOfTheFirstPairs) {
    push("up1");
    push("stop2");
    step(1.0f);
    EXPECT_TRUE(gm().down);
    EXPECT_FALSE(gm().up);
    push("stop");
    push("stop1");
    EXPECT_TRUE(gm().down);
    push("left");
    EXPECT_FALSE(gm().down);
    EXPECT_FALSE(gm().up);
}

TEST_F(Cannon, MissingJointsAreSkipped) {
    buttons->toopo = nullptr;
    buttons->toopo2 = nullptr;
    for (const char* op : {"up", "down", "up1", "down1", "stop", "stop2"}) push(op);
    EXPECT_TRUE(gm().up);  // down1 still set its flag
    step(1.0f);
}

}  // namespace
