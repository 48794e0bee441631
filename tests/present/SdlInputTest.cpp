// SDL's events as the input layer sees them (no window needed: events are built here).
#include "engine/present/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace {

// SDL events made by hand go through SdlInput into the world's Input, and a frame then turns them
// into the presses, releases and touch phases the tests read. SdlInput remembers fingers and arrow
// keys between events, so the order of calls within a test matters.
struct SdlEvents : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    // Has to stay below w: members are initialised in the order of declaration, and this one reads
    // the world.
    eng::Input& in = w->service<eng::Input>();
    eng::SdlInput sdl;

    void SetUp() override { sdl.setScreen({640, 360}, {1280, 720}); }  // a high-density window: 2 pixels a point
    void key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        sdl.apply(e, in);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, with y running down from the
    // top.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.apply(e, in);
    }
    void frame() { w->frame(test::kDt); }
};

TEST_F(SdlEvents, EscapeIsTheBackKeyAndARepeatIsNoNewPress) {
    key(SDLK_ESCAPE, true);
    frame();
    EXPECT_TRUE(in.getKeyDown(eng::kBackKey));
    key(SDLK_ESCAPE, true, true);
    frame();
    // SDL sends a repeat as another key-down event; the key must count as held without a second
    // press.
    EXPECT_FALSE(in.getKeyDown(eng::Key::Escape));
    EXPECT_TRUE(in.getKey(eng::Key::Escape));
    key(SDLK_ESCAPE, false);
    frame();
    EXPECT_TRUE(in.getKeyUp(eng::Key::Escape));
}

TEST_F(SdlEvents, TheMouseIsPlacedInScreenPixelsFromTheBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 60;
    sdl.apply(e, in);
    frame();
    // Two pixels a point: 100 becomes 200 across, and 60 from the top becomes 120, which is 600
    // from the bottom.
    EXPECT_EQ(in.mousePosition(), eng::Vec3(200, 720 - 120, 0));
    EXPECT_TRUE(in.getMouseButtonDown(0));
    // SDL's copy of a touch as a mouse event is left out: the finger itself drives the mouse.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.which = SDL_TOUCH_MOUSEID;
    sdl.apply(e, in);
    frame();
    // Still held: had the copied release been applied, the button would be up.
    EXPECT_TRUE(in.getMouseButton(0));
}

TEST_F(SdlEvents, FingersGoThroughTheirPhasesWithSmallIdsReusedAfterLifting) {
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 42, 0.75f, 0.0f);
    frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0)->fingerId, 0);
    // 0.25 * 1280 is 320, and half of 720 is 360 from either edge. The other finger's y of 0 is
    // the top, so it reads 720.
    EXPECT_EQ(in.touch(0)->position, eng::Vec2(320, 360));
    EXPECT_EQ(in.touch(0)->phase, eng::TouchPhase::Began);
    EXPECT_EQ(in.touch(1)->fingerId, 1);
    EXPECT_EQ(in.touch(1)->position, eng::Vec2(960, 720));
    finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 42, 0.75f, 0.0f);
    frame();
    EXPECT_EQ(in.touch(0)->phase, eng::TouchPhase::Moved);
    EXPECT_EQ(in.touch(0)->position, eng::Vec2(640, 360));
    EXPECT_EQ(in.touch(1)->phase, eng::TouchPhase::Ended);
    // An ended touch is reported for one frame; this one clears it before the next finger comes
    // down.
    frame();
    finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(1)->fingerId, 1) << "the lifted finger's id is free again";
}

TEST_F(SdlEvents, ArrowKeysTiltTheDeviceAndLetGoItLiesFlat) {
    key(SDLK_LEFT, true);
    key(SDLK_UP, true);
    // Acceleration can be read at once, without a frame in between.
    sdl.applyTilt(in);
    EXPECT_EQ(in.acceleration(), eng::Vec3(-0.5f, 0.5f, -1.0f));
    in.setAcceleration({0.2f, 0, -1});  // a tilt set elsewhere stays while no arrow changes
    sdl.applyTilt(in);
    EXPECT_EQ(in.acceleration(), eng::Vec3(0.2f, 0, -1));
    key(SDLK_LEFT, false);
    key(SDLK_UP, false);
    sdl.applyTilt(in);
    // Letting go is a change of the arrows, so it replaces the tilt set from elsewhere.
    EXPECT_EQ(in.acceleration(), eng::Vec3(0, 0, -1));
}

}  // namespace
