// The ways the game's scripts drive the library: buttons, joints, lids, spins,
// moves asked for every frame and callback chains.
#include "TweenFixture.h"

#include <cmath>

#include "engine/core/GameObject.h"

using eng::EaseType;
using eng::LoopType;
using eng::TweenArgs;
using eng::TweenKind;

namespace {

using TweenUse = test::TweenTest;

// Brings an angle into 0 to 360. fmod keeps the sign of its input, so -30 stays -30 and needs the
// added turn to become 330, while 385.75 becomes 25.75 at once.
float wrapped(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

// The dialog already stands at x 0, so the distance over speed gives a run of length zero. Its
// callback must wait for a frame in which game time passes, and must not come again afterwards.
TEST_F(TweenUse, NextButtonMoveOfNoDistanceCallsBackOnlyOnceTimeRuns) {
    eng::GameObject* controller = make("GamePlay");
    auto* probe = controller->addComponent<test::TweenProbe>();
    eng::GameObject* dialog = make("LevelCompleteDialog");  // already at local x 0
    w->time().setTimeScale(0);
    eng::moveTo(*dialog, {{"x", 0}, {"easeType", EaseType::easeInOutBounce}, {"speed", 3}, {"isLocal", true},
                          {"oncomplete", "Done"}, {"oncompletetarget", controller}});
    test::frames(*w, 10);
    EXPECT_EQ(probe->count("Done"), 0);
    w->time().setTimeScale(1);
    w->frame(test::kStep);
    EXPECT_EQ(probe->count("Done"), 1);
    test::frames(*w, 10);
    EXPECT_EQ(probe->count("Done"), 1);
}

// A hold button of a joint: resume, then turn toward the button's angle at its pace.
void press(eng::GameObject& joint, float angle) {
    // A request equal to the running tween is dropped and leaves it paused, so pressing the same
    // button again after a release needs this resume to get the joint moving.
    eng::resumeTweens(joint);
    eng::rotateTo(joint, {{"x", angle}, {"islocal", true}, {"speed", 15}, {"easeType", EaseType::linear}});
}

// Each press takes its start from the current angle, and its length from the distance at 15
// degrees a second: 30 degrees take 2 s.
TEST_F(TweenUse, JointTurnsAtItsPaceAndBackFromWhereItStood) {
    eng::GameObject* joint = make("toopo");
    press(*joint, -30);
    step(1.0f);
    EXPECT_FLOAT_EQ(angleX(joint), -15.0f);
    step(1.0f);
    EXPECT_EQ(angleX(joint), -30.0f);
    step(1.0f);  // still held: it stays
    EXPECT_EQ(angleX(joint), -30.0f);

    press(*joint, 9);  // 330 to 369: 39 degrees, 2.6 s
    EXPECT_NEAR(eng::findTween(*joint, TweenKind::rotate)->length(), 2.6f, 1e-4f);
    step(1.3125f);
    EXPECT_NEAR(angleX(joint), 349.6875f, 1e-3f);
    eng::pauseTweens(*joint);  // released half-way
    step(1.0f);
    EXPECT_NEAR(angleX(joint), 349.6875f, 1e-3f);

    press(*joint, -30);  // back the short way: 19.6875 degrees
    step(0.5f);
    EXPECT_NEAR(angleX(joint), 342.1875f, 1e-3f);
    step(1.0f);
    EXPECT_NEAR(wrapped(angleX(joint)), 330.0f, 1e-3f);

    press(*joint, 9);
    step(3.0f);
    EXPECT_NEAR(wrapped(angleX(joint)), 9.0f, 1e-3f);
}

// The start of -19.2 is read as 340.8. The target 25.75 lies 315.05 degrees below that, more than
// half a turn, so it becomes 385.75 and the arm turns up by 44.95 degrees.
TEST_F(TweenUse, ArmReadBackFromMinus19Point2TurnsTheShortWayTo25Point75) {
    eng::GameObject* arm = make("arm");
    arm->transform().setLocalEulerAngles({-19.2f, 0, 0});
    eng::rotateTo(*arm, {{"x", 25.75f}, {"y", 0}, {"time", 2}, {"islocal", true}, {"easetype", EaseType::linear},
                         {"delay", 0.2f}});
    step(0.1875f);
    EXPECT_EQ(angleX(arm), -19.2f);  // the delay: nothing written yet
    float last = 340.8f;
    // The first of these frames ends at 0.203125 s, past the delay, so the angle is already on the
    // 340.8 scale. A turn the long way round would fall and fail here.
    for (int i = 0; i < 140; ++i) {
        w->frame(test::kStep);
        EXPECT_GE(angleX(arm), last - 1e-3f) << "frame " << i;
        last = angleX(arm);
    }
    EXPECT_EQ(angleX(arm), 385.75f);
    EXPECT_NEAR(wrapped(angleX(arm)), 25.75f, 1e-3f);
}

// The first lid's completion starts the second one's turn through the Up hook. The first ends at
// 5.1 s; the second waits another 0.1 s and turns from 90 to 199, as -161 is more than half a turn
// away.
TEST_F(TweenUse, GarbageLidsTurnOneAfterTheOther) {
    eng::GameObject* lid1 = make("dhakan1");
    eng::GameObject* lid2 = make("dhakan2");
    lid1->transform().setLocalEulerAngles({-90, 0, 0});
    lid2->transform().setLocalEulerAngles({90, 0, 0});
    auto* script = make("drop")->addComponent<test::TweenProbe>();
    script->hooks["Up"] = [&] {
        eng::rotateTo(*lid2, {{"x", -161}, {"time", 6}, {"delay", 0.1f}, {"isLocal", true},
                              {"easetype", EaseType::linear}});
    };
    eng::rotateTo(*lid1, {{"x", -103}, {"time", 5}, {"delay", 0.1f}, {"isLocal", true}, {"easetype", EaseType::linear},
                          {"oncomplete", "Up"}, {"oncompletetarget", script->gameObject()}});
    step(5.0f);
    EXPECT_EQ(angleX(lid2), 90.0f);
    step(0.25f);
    EXPECT_EQ(angleX(lid1), 257.0f);  // 13 degrees from 270, the same attitude as -103
    EXPECT_EQ(script->count("Up"), 1);
    EXPECT_NEAR(eng::findTween(*lid2, TweenKind::rotate)->to().x, 199.0f, 1e-4f);
    step(2.95f);  // 8.2 s: half of the second turn
    // 109 degrees in 6 s is about 0.28 degrees a frame, so the tolerance allows about one frame of
    // lag.
    EXPECT_NEAR(angleX(lid2), 144.5f, 0.3f);
    step(3.1f);
    EXPECT_EQ(angleX(lid2), 199.0f);
}

TEST_F(TweenUse, PedalSpinPausesTakesANewLengthAndResumesInPlace) {
    eng::GameObject* pedal = make("pedal");
    const TweenArgs spin{{"x", 108000}, {"loopType", LoopType::loop}, {"speed", 200}, {"easeType", EaseType::linear},
                         {"isLocal", true}};
    eng::rotateTo(*pedal, spin);
    const eng::Tween* t = eng::findTween(*pedal, TweenKind::rotate);
    EXPECT_EQ(t->to().x, 107640.0f);
    EXPECT_NEAR(t->length(), 538.2f, 1e-2f);
    step(0.5f);
    EXPECT_NEAR(angleX(pedal), 100.0f, 1e-2f);

    eng::pauseTweens(*pedal);
    step(2.0f);
    EXPECT_NEAR(angleX(pedal), 100.0f, 1e-2f);
    eng::rotateTo(*pedal, spin);  // the same spin asked again while paused
    EXPECT_TRUE(eng::findTween(*pedal, TweenKind::rotate)->paused());
    EXPECT_EQ(eng::setTweenTime(*pedal, 360), 1);
    eng::resumeTweens(*pedal);
    EXPECT_NEAR(angleX(pedal), 100.0f, 1e-2f);
    step(1.0f);
    // The new length spreads 107640 degrees over 360 s, or 299 a second, and the turn goes on from
    // 100 rather than from the start.
    EXPECT_NEAR(angleX(pedal), 100.0f + 107640.0f / 360.0f, 0.05f);
}

// Asks for the same looping move of a vehicle found by name, every frame.
class Driver : public eng::Behaviour {
public:
    // Passes equal arguments each time, so while the move runs, a further request from this or
    // another driver is dropped instead of starting it over.
    void update() override {
        if (eng::GameObject* truck = world().find("Model_Truck"))
            eng::moveTo(*truck, {{"Z", 208}, {"time", 90}, {"isLocal", true}, {"loopType", LoopType::loop},
                                 {"easeType", EaseType::linear}});
    }
};

// From z 28 to 208 in 90 s is 2 units a second: 118 after 45 s, and about 29 once the loop has
// begun again at 90.5 s. Two drivers ask for it, yet one tween lives.
TEST_F(TweenUse, TheSameMoveAskedForEveryFrameKeepsOneRunning) {
    eng::GameObject* truck = make("Model_Truck", {0, 0, 28});
    truck->setActive(false);
    make("a")->addComponent<Driver>();
    make("b")->addComponent<Driver>();
    test::run(*w, 2.0f, 0.25f);
    EXPECT_EQ(truck->transform().localPosition().z, 28.0f);
    truck->setActive(true);
    test::run(*w, 45.0f, 0.25f);
    EXPECT_EQ(live(), 1u);
    EXPECT_NEAR(truck->transform().localPosition().z, 118.0f, 1.0f);
    test::run(*w, 45.5f, 0.25f);  // the end, and back to the start
    EXPECT_LT(truck->transform().localPosition().z, 30.0f);
    EXPECT_EQ(live(), 1u);
}

// The drag and the lowering are both move tweens of the card, so each replaces the other. The
// first drag ends after 1 s and starts the lowering, which the next frame's request replaces. Only
// after the requests stop can a lowering run to its end.
TEST_F(TweenUse, ADragRepeatedDuringTheLoweringReplacesItAndItsCallbackNeverFires) {
    eng::GameObject* card = make("card", {0, 2, 0});
    auto* drag = make("drag")->addComponent<test::TweenProbe>();
    eng::GameObject* self = drag->gameObject();
    auto moveIn = [&] {
        eng::moveTo(*card, {{"x", 3}, {"time", 1}, {"isLocal", true}, {"easetype", EaseType::easeOutBounce},
                            {"oncomplete", "Up"}, {"oncompletetarget", self}});
    };
    drag->hooks["Up"] = [&] {
        eng::moveTo(*card, {{"y", 0.5f}, {"time", 1}, {"isLocal", true}, {"easetype", EaseType::easeInBounce},
                            {"oncomplete", "Down"}, {"oncompletetarget", self}});
    };
    for (int i = 0; i < 96; ++i) {  // 1.5 s of drag frames
        moveIn();
        w->frame(test::kStep);
    }
    EXPECT_EQ(drag->count("Up"), 1);
    step(1.0f);
    EXPECT_EQ(drag->count("Up"), 2);
    EXPECT_EQ(drag->count("Down"), 0);
    step(1.0f);
    EXPECT_EQ(drag->count("Down"), 1);
    EXPECT_EQ(card->transform().localPosition(), eng::Vec3(3, 0.5f, 0));
}

TEST_F(TweenUse, CallbackChainAlternatesTwoMovesAndRestsAtTheLowerEnd) {
    eng::GameObject* prop = make("prop", {0, 9.12f, 0});
    auto* chain = prop->addComponent<test::TweenProbe>();
    chain->hooks["Up"] = [&] {
        eng::moveTo(*prop, {{"y", 12.75f}, {"delay", 2}, {"islocal", true}, {"speed", 2},
                            {"easeType", EaseType::linear}, {"oncomplete", "Down"}, {"oncompletetarget", prop}});
    };
    chain->hooks["Down"] = [&] {
        eng::moveTo(*prop, {{"y", 9.12f}, {"islocal", true}, {"speed", 2}, {"easeType", EaseType::linear},
                            {"oncomplete", "Up"}, {"oncompletetarget", prop}});
    };
    // Calling the operation directly counts as the first Up and starts the chain.
    chain->Up();
    // Rest 2 s, rise 1.815 s, fall 1.815 s, rest again.
    const std::pair<float, float> timeline[] = {{1.0f, 9.12f}, {2.9f, 10.92f}, {4.7f, 10.98f}, {6.5f, 9.12f},
                                                {8.5f, 10.86f}};
    float now = 0;
    for (auto [at, y] : timeline) {
        step(at - now);
        now = at;
        // The tolerance of 0.1 is about three frames of travel at 2 units a second, room for the
        // frame in which a callback starts the next move.
        EXPECT_NEAR(prop->transform().localPosition().y, y, 0.1f) << "at " << at;
    }
    EXPECT_EQ(chain->count("Down"), 1);
    EXPECT_EQ(chain->count("Up"), 2);
}

}  // namespace
