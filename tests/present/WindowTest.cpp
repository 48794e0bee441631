// The game in a real window (CTest runs these under Xvfb with software GL; without
// a display they are skipped). Pictures are checked by pixels against where the
// scene holds things, and clicks go in as SDL mouse events.
#include "engine/present/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
#include "game/effects/Clay_Shader.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct WindowGame : ::testing::Test {
    std::unique_ptr<eng::World> w;
    std::unique_ptr<eng::GameWindow> win;
    std::vector<unsigned char> shot;

    void SetUp() override {
        if (!eng::GameWindow::displayAvailable()) GTEST_SKIP() << "no display (CTest's window.tests runs these under Xvfb)";
        game::GameManager::ResetForTests();
        w = test::makeWorld();
        w->service<eng::Input>();
        w->service<eng::Pointers>();
        openWindow(true);
    }
    void openWindow(bool shadows) {
        win.reset();
        std::string error;
        eng::WindowOptions o;
        o.vsync = false;
        o.shadows = shadows;
        win = eng::GameWindow::open(*w, o, error);
        ASSERT_TRUE(win) << error;
    }
    void TearDown() override {
        win.reset();
        w.reset();
        game::GameManager::ResetForTests();
    }

    void level(int n) {
        game::GameManager::Instance().i_CurrentLevel = n;
        ASSERT_TRUE(w->loadSceneNow(2));
    }
    // Frames as the window loop runs them: events, the frame, the picture.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / test::kDt)); ++i) {
            win->pollEvents();
            w->frame(test::kDt);
        }
        win->draw();
        shot = win->pixels();
        win->present();
    }
    // A pixel at a screen point of the game (origin bottom left).
    Rgb at(eng::Vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, win->width() - 1);
        const int y = std::clamp(win->height() - 1 - static_cast<int>(p.y), 0, win->height() - 1);
        const unsigned char* px = &shot[(static_cast<std::size_t>(y) * win->width() + x) * 3];
        return {px[0], px[1], px[2]};
    }
    // Where an object of a camera's view shows on the screen.
    eng::Vec2 through(const char* camera, eng::Vec3 world) {
        eng::GameObject* c = w->findIncludingInactive(camera);
        const eng::Vec3 s = c->getComponent<eng::Camera>()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A left click at a screen point, as SDL reports a real one (window points, origin top left).
    void click(eng::Vec2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = static_cast<int>(p.x);
        e.button.y = win->height() - static_cast<int>(p.y);
        SDL_PushEvent(&e);
        run(0.1f);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        run(0.1f);
    }
    // The mean colour of a square of pixels around a screen point.
    Rgb mean(eng::Vec2 p, int half) const {
        Rgb sum;
        int n = 0;
        for (int dx = -half; dx <= half; ++dx)
            for (int dy = -half; dy <= half; ++dy, ++n) {
                const Rgb c = at(p + eng::Vec2(dx, dy));
                sum.r += c.r, sum.g += c.g, sum.b += c.b;
            }
        return {sum.r / n, sum.g / n, sum.b / n};
    }
    static void expectNear(Rgb got, eng::Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r * 255, 6) << what;
        EXPECT_NEAR(got.g, want.g * 255, 6) << what;
        EXPECT_NEAR(got.b, want.b * 255, 6) << what;
    }
};

TEST_F(WindowGame, TheBriefingPanelShowsInItsScreenRectangleAndItsOkButtonTakesAClick) {
    level(1);
    run(1.0f);
    eng::GameObject* panel = w->find("BriefingPanel");
    ASSERT_TRUE(panel);
    // A spot of the panel clear of its texts and buttons: its lower left part.
    const eng::Vec3 spot = panel->transform().position() + eng::Vec3(-3.8f, -2.6f, 0);
    expectNear(at(through("HudCamera", spot)), eng::spriteStandInColour("Briefing"), "briefing panel");

    eng::GameObject* ok = w->find("OkBtn");
    ASSERT_TRUE(ok);
    click(through("HudCamera", ok->transform().position()));
    run(1.0f);
    EXPECT_FALSE(panel->activeInHierarchy()) << "the click at the OK button's place pressed it";
    const Rgb after = at(through("HudCamera", spot));
    EXPECT_FALSE(std::abs(after.r - 255 * eng::spriteStandInColour("Briefing").r) < 6 &&
                 std::abs(after.b - 255 * eng::spriteStandInColour("Briefing").b) < 6)
        << "the panel is gone from the picture too";
}

TEST_F(WindowGame, ThePlayersCarShowsWhereItsCameraSeesIt) {
    level(17);
    run(0.5f);
    click(through("HudCamera", w->find("OkBtn")->transform().position()));
    run(1.0f);
    eng::GameObject* car = w->find("RingCar");
    ASSERT_TRUE(car);
    // The camera whose picture is on top, as the player sees it.
    const eng::Camera* eye = nullptr;
    for (const eng::CameraPass& p : win->lastDrawList().passes)
        if (!p.overlay && p.viewport == eng::Vec4(0, 0, 1, 1)) eye = p.camera;
    ASSERT_TRUE(eye);
    const eng::Vec3 s = eye->worldToScreenPoint(car->transform().position());
    ASSERT_TRUE(s.z > eye->nearClipPlane && s.x > 0 && s.y > 0 && s.x < win->width() && s.y < win->height())
        << eye->gameObject()->name() << " does not see the car";
    const std::optional<eng::Vec2> seen = eng::Vec2(s.x, s.y);
    int red = 0;
    // Around the car's middle: some of it may lie under the head-up display.
    for (int dx = -30; dx <= 30; dx += 10)
        for (int dy = -30; dy <= 30; dy += 10) {
            const Rgb p = at(*seen + eng::Vec2(dx, dy));
            if (p.r > 60 && p.r > 2 * p.g && p.r > 2 * p.b) ++red;
        }
    std::string e;
    if (red < 5) win->screenshot(::testing::TempDir() + "car.png", e);
    EXPECT_GE(red, 5) << "the player's car is drawn in its plain red at " << seen->x << ", " << seen->y;
}

TEST_F(WindowGame, ThePauseDialogSlidesInWhenThePauseButtonIsClicked) {
    level(1);
    run(0.5f);
    click(through("HudCamera", w->find("OkBtn")->transform().position()));
    run(1.0f);
    eng::GameObject* dialog = w->find("PauseDialog");
    ASSERT_TRUE(dialog);
    const eng::Vec3 hud = w->find("HudRoot")->transform().position();
    const eng::Vec3 spot = hud + eng::Vec3(-3.0f, -1.0f, 0);  // where the dialog's left part comes to rest
    EXPECT_FALSE(std::abs(at(through("HudCamera", spot)).r - 255 * eng::spriteStandInColour("PauseDialog").r) < 3 &&
                 std::abs(at(through("HudCamera", spot)).g - 255 * eng::spriteStandInColour("PauseDialog").g) < 3)
        << "not there before the pause";
    click(through("HudCamera", w->find("PauseBtn")->transform().position()));
    run(3.0f);
    EXPECT_LT(std::abs(dialog->transform().position().y - hud.y), 0.5f) << "slid in";
    expectNear(at(through("HudCamera", dialog->transform().position() + eng::Vec3(-3.0f, -1.0f, 0))),
               eng::spriteStandInColour("PauseDialog"), "pause dialog");
}

TEST_F(WindowGame, TheFadeDarkensTheWholeScreenByItsAlpha) {
    level(1);
    run(0.5f);
    const eng::Vec2 corner{40, static_cast<float>(win->height()) - 200}, centre{win->width() * 0.5f, win->height() * 0.5f};
    const Rgb before = at(corner);
    eng::GameObject* fade = w->findIncludingInactive("FadeImage");
    ASSERT_TRUE(fade);
    fade->setActive(true);
    auto* img = fade->getComponent<eng::Image>();
    img->color = {0, 0, 0, 0.5f};
    run(0.05f);
    const Rgb half = at(corner);
    EXPECT_NEAR(half.r, before.r / 2, 4);
    EXPECT_NEAR(half.g, before.g / 2, 4);
    EXPECT_NEAR(half.b, before.b / 2, 4);
    img->color = {0, 0, 0, 1};
    run(0.05f);
    for (eng::Vec2 p : {corner, centre}) {
        const Rgb dark = at(p);
        EXPECT_LT(dark.r + dark.g + dark.b, 6) << p.x << ", " << p.y;
    }
}

// A small world of colliders under a sun: the ground, a block held up above it,
// and a camera looking straight down on both.
struct SunWorld : WindowGame {
    eng::Light* sun = nullptr;
    eng::Camera* eye = nullptr;
    void build() {
        eng::GameObject* ground = w->createObject("Ground");
        ground->addComponent<eng::BoxCollider>()->size = {60, 1, 60};
        eng::GameObject* block = w->createObject("Block");
        block->transform().setPosition({0, 10, 0});
        block->addComponent<eng::BoxCollider>()->size = {4, 4, 4};
        eng::GameObject* s = w->createObject("Sun");
        s->transform().setEulerAngles({60, 0, 0});  // down and along +z
        sun = s->addComponent<eng::Light>();
        eng::GameObject* c = w->createObject("Eye");
        c->transform().setPosition({0, 30, 0});
        c->transform().setEulerAngles({90, 0, 0});
        eye = c->addComponent<eng::Camera>();
    }
    // The ground where the block's shadow falls (the light goes 0.58 m along z per
    // metre down) and a spot of open ground, both clear of the grid's lines.
    Rgb shaded() { return mean(through("Eye", {1, 0.5f, 5.5f}), 3); }
    Rgb inTheOpen() { return mean(through("Eye", {1, 0.5f, -7}), 3); }
};

TEST_F(SunWorld, TheSunsShadowFallsWhereTheLightAsksAndTheWindowAllows) {
    build();
    ASSERT_TRUE(win->shadowsShown()) << "Mesa's software GL draws depth into a texture";
    struct Case {
        eng::LightShadows mode;
        bool windowShadows;
        bool darker;
    };
    for (const Case& k : {Case{eng::LightShadows::Hard, true, true}, Case{eng::LightShadows::Soft, true, true},
                          Case{eng::LightShadows::None, true, false}, Case{eng::LightShadows::Soft, false, false}}) {
        openWindow(k.windowShadows);
        sun->shadows = k.mode;
        run(0.05f);
        const Rgb in = shaded(), out = inTheOpen();
        SCOPED_TRACE(::testing::Message() << "shadows " << static_cast<int>(k.mode) << ", window " << k.windowShadows);
        ASSERT_GT(out.r, 60) << "the open ground is lit";
        if (k.darker) {
            EXPECT_LT(in.r, out.r * 6 / 10) << "in the shadow only the ambient light is left";
        } else {
            EXPECT_NEAR(in.r, out.r, 4);
        }
    }
}

TEST_F(SunWorld, ACameraWithTheClayEffectShowsItsPictureThroughIt) {
    build();
    eye->clearFlags = eng::CameraClear::Colour;
    eye->backgroundColor = {0.9f, 0.1f, 0.1f, 1};
    eye->gameObject()->transform().setEulerAngles({-90, 0, 0});  // up at the empty sky: only its red
    const eng::Vec2 middle{win->width() * 0.5f, win->height() * 0.5f};
    run(0.05f);
    const Rgb plain = mean(middle, 12);
    EXPECT_GT(plain.r, 200);

    auto* clay = eye->gameObject()->addComponent<game::Clay_Shader>();
    run(0.1f);
    ASSERT_TRUE(clay->SCShader) << "the shader asset is there";
    const Rgb pressed = mean(middle, 12);
    EXPECT_GT(pressed.r, pressed.g + 40) << "still a red picture";
    EXPECT_GT(std::abs(pressed.g - plain.g) + std::abs(pressed.b - plain.b), 6) << "laid on the backdrop between its dots";

    clay->Inverse = 1;
    run(0.05f);
    const Rgb negative = mean(middle, 12);
    EXPECT_LT(negative.r + 40, negative.g) << "its negative";

    clay->setEnabled(false);
    run(0.05f);
    expectNear(mean(middle, 12), {0.9f, 0.1f, 0.1f, 1}, "the effect off: the plain picture again");
}

}  // namespace
