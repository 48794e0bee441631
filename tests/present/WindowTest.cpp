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
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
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
        std::string error;
        eng::WindowOptions o;
        o.vsync = false;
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

}  // namespace
