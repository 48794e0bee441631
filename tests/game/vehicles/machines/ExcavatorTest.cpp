/*
 * Presses and releases the excavator's hold buttons by message and checks the rotation each press
 * puts on fingers, arm, hand or turret. A press starts a local linear turn that waits 0.2 s; the
 * matching pause message removes that turn, so a later press begins anew from wherever the part
 * stands. Three tests walk one shared table of presses, and the others follow single parts through
 * time or watch the fingers' collider and the minimap.
 */
#include "MachinesFixture.h"
#include "game/vehicles/machines/excavatorMove.h"

namespace {

using game::excavatorMove;
using machines_test::Machines;

// Frames of 1/64 s end the 0.2 s delay up to one frame late: a few hundredths
// of a degree at these paces.
constexpr float kAfterDelay = 0.1f;

// The excavator at rest: turret, arm, hand and fingers at zero, the fingers'
// collider off, the minimap on.
struct ExcavatorArm : Machines {
    eng::GameObject* turn = nullptr;
    eng::GameObject* arm = nullptr;
    eng::GameObject* hand = nullptr;
    eng::GameObject* fingers = nullptr;
    eng::GameObject* grip = nullptr;
    eng::GameObject* map = nullptr;
    excavatorMove* digger = nullptr;

    // Each part hangs from the one before it, so the tests read local angles, which a turning
    // parent leaves alone. The closing frame must run after the references are assigned: the
    // minimap test expects the map to be off already.
    void SetUp() override {
        Machines::SetUp();
        turn = part("Turn", {0, 0, 0});
        arm = part("Arm", {0, 0, 0}, turn);
        hand = part("Hand", {0, 0, 0}, arm);
        fingers = part("Fingers", {0, 0, 0}, hand);
        grip = make("FingerCollider", fingers);
        grip->setActive(false);
        map = make("Minimap");
        digger = make("ExcavatorPanel")->addComponent<excavatorMove>();
        digger->turn = turn;
        digger->arm = arm;
        digger->hand = hand;
        digger->fingers = fingers;
        digger->colliderFinger = grip;
        digger->map = map;
        frame();
    }
    void push(const char* op) { digger->gameObject()->sendMessage(op); }
};

// One press with its release and the turn expected from a part standing at zero. The part number
// indexes the list in the first test, so both must keep one order.
struct PressCase {
    const char* press;
    const char* release;
    int part;  // 0 fingers, 1 arm, 2 hand, 3 turret
    int axis;
    float to;      // after the half-turn rule
    float length;  // seconds
    bool grip;     // the fingers' collider comes on
};

// The 2 s runs do not depend on distance: fingersDown goes from 0 to 0 and still lasts 2 s. The
// turret is timed by pace instead: 17999 - 360 = 17639 degrees, about 588 s.
const PressCase kPresses[] = {
    {"fingersUp", "pauseFingers", 0, 0, -90.0f, 2.0f, true},
    {"fingersDown", "pauseFingers", 0, 0, 0.0f, 2.0f, true},
    {"armUp", "pauseArm", 1, 0, -19.2f, 2.0f, false},
    {"armDown", "pauseArm", 1, 0, 25.75f, 2.0f, false},
    {"handUp", "pauseHand", 2, 0, -89.64063f, 2.0f, false},
    {"handDown", "pauseHand", 2, 0, 4.0f, 2.0f, false},
    // 17999 is brought one turn nearer and run at 30 degrees a second.
    {"rightTurn", "pauseTurn", 3, 2, 17639.0f, 17639.0f / 30.0f, false},
    {"leftTurn", "pauseTurn", 3, 2, -17639.0f, 17639.0f / 30.0f, false},
};

TEST_F(ExcavatorArm, EachPressTurnsItsPartAfterTheDelayWithYHeldAtZero) {
    // No frame runs in this loop, so every row starts from zero angles. The release ending a row
    // also removes its tween, which the next row needs when it expects null for the other parts.
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.press);
        eng::GameObject* parts[] = {fingers, arm, hand, turn};
        push(c.press);
        for (int p = 0; p < 4; ++p) {
            const eng::Tween* t = rotation(parts[p]);
            if (p != c.part) {
                EXPECT_EQ(t, nullptr) << "part " << p;
                continue;
            }
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->isLocal());
            EXPECT_EQ(t->easeType(), eng::EaseType::linear);
            EXPECT_FLOAT_EQ(t->delay(), 0.2f);
            EXPECT_TRUE(t->changes(1));
            EXPECT_FLOAT_EQ(t->to().y, 0.0f);
            EXPECT_TRUE(t->changes(c.axis));
            EXPECT_FLOAT_EQ(t->to()[c.axis], c.to);
            EXPECT_NEAR(t->length(), c.length, 1e-2f);
        }
        EXPECT_EQ(grip->activeSelf(), c.grip);
        push(c.release);
        EXPECT_EQ(rotation(parts[c.part]), nullptr);
        EXPECT_FALSE(grip->activeSelf());
    }
}

TEST_F(ExcavatorArm, APressShorterThanTheDelayMovesNothing) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.press);
        push(c.press);
        step(0.15f);
        push(c.release);
        // Longer than the delay and the 2 s run together, so a turn that outlived its release
        // would show here.
        step(2.5f);
        for (eng::GameObject* g : {fingers, arm, hand, turn}) EXPECT_EQ(angles(g), eng::Vec3(0, 0, 0)) << g->name();
    }
}

TEST_F(ExcavatorArm, ARePressAfterAReleaseStartsAfreshAndTakesTheWholeTime) {
    push("armUp");
    step(1.2f);  // the delay and half the run
    EXPECT_NEAR(angles(arm).x, -9.6f, kAfterDelay);
    push("pauseArm");
    const float stood = angles(arm).x;
    step(1.0f);
    EXPECT_EQ(angles(arm).x, stood);

    // The fresh turn reads its angles 0 to 360: compare attitudes.
    push("armUp");
    step(0.2f);
    EXPECT_NEAR(attitude(angles(arm).x), attitude(stood), kAfterDelay);  // waits its delay again
    step(1.0f);
    EXPECT_NEAR(attitude(angles(arm).x), attitude((stood - 19.2f) / 2.0f), kAfterDelay);
    // Now 1.9 s into the new 2 s run, with about 0.5 degrees left. At the first press's pace of
    // 9.6 degrees a second the turn would already have ended.
    step(0.9f);
    EXPECT_GT(attitude(angles(arm).x), attitude(-19.2f) + 0.2f);
    step(0.1f);
    EXPECT_NEAR(attitude(angles(arm).x), attitude(-19.2f), 1e-3f);
    EXPECT_EQ(rotation(arm), nullptr);
}

TEST_F(ExcavatorArm, ArmGoesDownTheShortWayFromEitherReadingOfItsRaisedAngle) {
    // Both readings are one attitude. From 340.8 the target 25.75 lies 315.05 degrees back, but as
    // 385.75 it is only 44.95 degrees ahead, so halfway the arm stands at 3.275.
    for (float raised : {-19.2f, 340.8f}) {
        SCOPED_TRACE(raised);
        arm->transform().setLocalEulerAngles({raised, 0, 0});
        push("armDown");
        step(1.2f);
        // Half of the 44.95 degrees through zero, not 315 degrees the long way round.
        EXPECT_NEAR(attitude(angles(arm).x), attitude(-19.2f + 44.95f / 2.0f), kAfterDelay);
        step(1.0f);
        EXPECT_NEAR(attitude(angles(arm).x), 25.75f, 1e-3f);
        EXPECT_EQ(rotation(arm), nullptr);
    }
}

TEST_F(ExcavatorArm, TurretTurnsAtThirtyDegreesASecondWhileHeld) {
    const struct {
        const char* press;
        float sign;
    } cases[] = {{"rightTurn", 1.0f}, {"leftTurn", -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        turn->transform().setLocalEulerAngles({0, 0, 0});
        push(c.press);
        step(0.2f + 3.0f);
        EXPECT_NEAR(angles(turn).z, c.sign * 90.0f, 3 * kAfterDelay);
        push("pauseTurn");
        const float stood = angles(turn).z;
        step(1.0f);
        EXPECT_EQ(angles(turn).z, stood);
    }
}

TEST_F(ExcavatorArm, FingersColliderWorksOnlyWhileTheFingersMove) {
    push("fingersUp");
    EXPECT_TRUE(grip->activeSelf());
    step(2.2f);
    EXPECT_FLOAT_EQ(angles(fingers).x, -90.0f);
    EXPECT_TRUE(grip->activeSelf());  // until the button is let go
    push("pauseFingers");
    EXPECT_FALSE(grip->activeSelf());
    // Other parts' buttons leave it alone.
    push("handUp");
    push("pauseHand");
    EXPECT_FALSE(grip->activeSelf());
}

TEST_F(ExcavatorArm, MinimapSwitchedOnElsewhereIsOffAgainNextFrame) {
    EXPECT_FALSE(map->activeSelf());  // from the first frame
    map->setActive(true);
    frame();
    EXPECT_FALSE(map->activeSelf());
}

TEST_F(ExcavatorArm, MissingPartsAreSkipped) {
    // Cleared after the first frame, so the message handlers and later frames meet the nulls. Hand
    // and turret stay assigned.
    digger->fingers = nullptr;
    digger->arm = nullptr;
    digger->colliderFinger = nullptr;
    digger->map = nullptr;
    for (const PressCase& c : kPresses) {
        push(c.press);
        push(c.release);
    }
    push("disableControls");
    step(0.5f);
    EXPECT_EQ(rotation(hand), nullptr);
}

}  // namespace
