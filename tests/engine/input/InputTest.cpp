/*
 * Feeds key, mouse and touch events to the Input service of a test world and checks what it
 * reports frame by frame. Events are queued when they are sent and take effect only when the next
 * frame runs, so each test alternates between sending and calling frame(). The key and button
 * states are packed into three-letter strings, so that one comparison covers down, held and up
 * together. The touch tests also cover the first finger standing in for the primary mouse button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "support/TestWorld.h"

using eng::Input;
using eng::Key;
using eng::TouchPhase;

namespace {

// The reference points into the world, so the world has to be declared, and thereby built, first.
struct Devices : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    Input& in = w->service<Input>();
    void frame() { w->frame(test::kDt); }
};

// "dhu": down this frame, held, up this frame; '-' where not.
std::string keyState(const Input& in, Key k) {
    return std::string(in.getKeyDown(k) ? "d" : "-") + (in.getKey(k) ? "h" : "-") + (in.getKeyUp(k) ? "u" : "-");
}
std::string buttonState(const Input& in, int b) {
    return std::string(in.getMouseButtonDown(b) ? "d" : "-") + (in.getMouseButton(b) ? "h" : "-") +
           (in.getMouseButtonUp(b) ? "u" : "-");
}

TEST_F(Devices, KeysAreDownAndUpForExactlyOneFrame) {
    in.pressKey(Key::Escape);
    EXPECT_EQ(keyState(in, Key::Escape), "---") << "events wait for the next frame";
    frame();
    EXPECT_EQ(keyState(in, Key::Escape), "dh-");
    frame();
    EXPECT_EQ(keyState(in, Key::Escape), "-h-");
    in.pressKey(Key::Escape);  // a repeat while held is no new press
    frame();
    EXPECT_EQ(keyState(in, Key::Escape), "-h-");
    in.releaseKey(Key::Escape);
    frame();
    EXPECT_EQ(keyState(in, Key::Escape), "--u");
    frame();
    EXPECT_EQ(keyState(in, Key::Escape), "---");

    in.pressKey(Key::A);
    in.releaseKey(Key::A);
    frame();
    EXPECT_EQ(keyState(in, Key::A), "d-u") << "a tap within one frame is seen going down and up";
    EXPECT_EQ(keyState(in, Key::Escape), "---");
}

TEST_F(Devices, KeysByName) {
    EXPECT_EQ(eng::kBackKey, Key::Escape);
    in.pressKey(eng::kBackKey);
    in.pressKey(Key::LeftArrow);
    frame();
    EXPECT_TRUE(in.getKey("escape"));
    EXPECT_TRUE(in.getKeyDown("left"));
    EXPECT_FALSE(in.getKey("right"));
    EXPECT_FALSE(in.getKey("no such key"));
    // Count is not a real key; asking for it must read as not held.
    EXPECT_FALSE(in.getKey(Key::Count));
    EXPECT_EQ(eng::keyFromName(eng::keyName(Key::W)), Key::W);
}

TEST_F(Devices, MouseButtonsAndPosition) {
    in.moveMouse({10, 20});
    in.pressMouse(0);
    // Both moves fall into one frame, and the later position wins.
    in.moveMouse({30, 40});
    frame();
    EXPECT_EQ(in.mousePosition(), eng::Vec3(30, 40, 0));
    EXPECT_EQ(buttonState(in, 0), "dh-");
    EXPECT_EQ(buttonState(in, 1), "---");
    in.pressMouse(1);
    frame();
    EXPECT_EQ(buttonState(in, 0), "-h-");
    EXPECT_EQ(buttonState(in, 1), "dh-");
    in.releaseMouse(0);
    frame();
    EXPECT_EQ(buttonState(in, 0), "--u");
    // A button number that was never pressed reads as idle.
    EXPECT_EQ(buttonState(in, 7), "---");
    EXPECT_FALSE(in.mouseFromTouch());
}

TEST_F(Devices, TouchPhasesFromBeginToEnd) {
    in.beginTouch(3, {100, 100});
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0)->fingerId, 3);
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Began);
    frame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Stationary);
    // Two moves in one frame merge into one: from (100, 100) to (115, 90) the delta is (15, -10),
    // not just the last step.
    in.moveTouch(3, {110, 100});
    in.moveTouch(3, {115, 90});
    frame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0)->position, eng::Vec2(115, 90));
    EXPECT_EQ(in.touch(0)->deltaPosition, eng::Vec2(15, -10));
    frame();
    EXPECT_EQ(in.touch(0)->deltaPosition, eng::Vec2(0, 0));
    in.endTouch(3);
    frame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.touch(0), nullptr);
}

TEST_F(Devices, ATapWithinOneFrameStillBeginsInAFrameOfItsOwn) {
    // Began and Ended cannot share a frame, so the end is held back until the second one. Events
    // queued behind it wait too, which keeps their order.
    in.beginTouch(0, {5, 5});
    in.endTouch(0);
    in.pressKey(Key::Space);  // queued behind the end, so it waits with it
    frame();
    // This has to be an ASSERT, since touch(0) is null when there are no touches and the next line
    // would dereference it.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Began);
    EXPECT_FALSE(in.getKey(Key::Space));
    frame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Ended);
    EXPECT_TRUE(in.getKeyDown(Key::Space));
}

TEST_F(Devices, TheFirstTouchDrivesThePrimaryMouseButton) {
    in.beginTouch(1, {50, 60});
    in.beginTouch(2, {500, 600});
    frame();
    EXPECT_EQ(in.touchCount(), 2);
    EXPECT_EQ(buttonState(in, 0), "dh-");
    EXPECT_EQ(in.mousePosition(), eng::Vec3(50, 60, 0));
    EXPECT_TRUE(in.mouseFromTouch());
    // Finger 2 moves as well, but the mouse position follows only finger 1, which touched first.
    in.moveTouch(2, {510, 600});
    in.moveTouch(1, {55, 60});
    frame();
    EXPECT_EQ(in.mousePosition(), eng::Vec3(55, 60, 0));
    in.endTouch(2);
    frame();
    EXPECT_EQ(buttonState(in, 0), "-h-") << "only the first finger is the mouse";
    in.endTouch(1);
    frame();
    EXPECT_EQ(buttonState(in, 0), "--u");
    EXPECT_TRUE(in.mouseFromTouch()) << "the release frame still comes from the touch";
    frame();
    EXPECT_FALSE(in.mouseFromTouch());

    // With the switch off, a new touch no longer presses the mouse button.
    in.simulateMouseWithTouches = false;
    in.beginTouch(4, {1, 1});
    frame();
    EXPECT_EQ(buttonState(in, 0), "---");
}

}  // namespace
