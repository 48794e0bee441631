/*
 * Plays the older main menu and the loading dots from a fixture scene, advancing the world in
 * fixed frames so that timed waits and slides can be checked at known moments. The menu arms its
 * buttons after the slide-in, disarms them behind the quit panel and arms them again on No; its
 * check and check1 flags expose those states. A chosen vehicle goes into the game manager
 * singleton, which is why the singleton is reset before and after every menu test.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Pointers.h"
#include "game/frontend/Loadingdots.h"
#include "game/frontend/MainMenu.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

std::string frontendData() {
    // An environment variable that is set but empty counts as unset, and the directory built into
    // the program is used.
    if (const char* env = std::getenv("MD_TEST_DATA"); env && *env) return std::string(env) + "/frontend";
    return std::string(MD_DEFAULT_DATA_DIR) + "/../tests/data/frontend";
}

// 1/64 s is exact in binary, so 0.5 s, 1 s and 0.15 s waits land on known frames.
constexpr float kFrame = 1.0f / 64.0f;

// Scene 0 of the fixture folder: the older menu with its named objects and a
// loading screen with three dots; scene 1 is a stand-in.
struct OldMenu : ::testing::Test {
    std::unique_ptr<eng::World> w;
    game::MainMenu* menu = nullptr;

    void SetUp() override {
        game::GameManager::ResetForTests();
        eng::WorldConfig c;
        c.dataDir = frontendData();
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
        w->service<eng::Audio>().setListenerPaused(true);  // as a level left it
        std::string error;
        ASSERT_TRUE(w->loadSceneNow(0, &error)) << error;
        menu = w->find("Menu")->getComponent<game::MainMenu>();
        // The first frame runs the menu's start, so each test begins with the slide-in under way
        // and the buttons not yet armed.
        w->frame(kFrame);
    }
    void TearDown() override {
        w.reset();
        game::GameManager::ResetForTests();
    }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    // By name, or "Parent/Child" below a named object.
    eng::GameObject* obj(const std::string& path) {
        // Splits at the first slash only. A missing parent gives null before any child is looked
        // up, and a path without a slash names the object itself.
        const std::size_t slash = path.find('/');
        eng::GameObject* g = w->findIncludingInactive(path.substr(0, slash));
        return g && slash != std::string::npos ? g->childByName(path.substr(slash + 1)) : g;
    }
    float worldX(const char* name) { return obj(name)->transform().position().x; }
    eng::Vec3 local(const char* name) { return obj(name)->transform().localPosition(); }
    void tap(const char* name) {
        // The click is followed by one frame, so its effects are there when tap returns.
        w->service<eng::Pointers>().click(obj(name));
        w->frame(kFrame);
    }
};

TEST_F(OldMenu, StartsWithTheButtonsSlidingInAndArmsThemHalfASecondLater) {
    EXPECT_FALSE(w->service<eng::Audio>().listenerPaused());
    EXPECT_EQ(w->time().vSyncCount(), 0);
    EXPECT_EQ(w->time().targetFrameRate(), 30);
    EXPECT_EQ(w->service<eng::Screen>().orientation(), eng::ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(menu->check);

    tap("BtnPlay");  // too early: ignored
    w->frame(kFrame);
    EXPECT_EQ(w->activeSceneIndex(), 0);

    // Covers both the half-second wait that arms the buttons and the slides, so the positions
    // below are final.
    step(3.0f);
    EXPECT_TRUE(menu->check);
    EXPECT_FLOAT_EQ(local("BtnPlay").x, -2.8f);
    EXPECT_FLOAT_EQ(local("BtnRate").x, -8.1f);
    tap("BtnRate");
    EXPECT_FLOAT_EQ(obj("BtnRate")->transform().localScale().x, 1.05f);
    tap("BtnPlay");
    w->frame(kFrame);
    EXPECT_EQ(w->activeSceneIndex(), 1);
}

TEST_F(OldMenu, TheCarouselStepsOnePlaceAndStopsAtEitherEnd) {
    const float start = worldX("Experiment");
    struct Press {
        const char* arrow;
        int place;
        float offset;  // from the start, once the step has run
    };
    // One place is 14 units: place 4 lies at 3 * -14 = -42. The left press at place 1 and the
    // second right press at place 4 change neither the place nor the position.
    const Press presses[] = {
        {"leftArrow", 1, 0},    {"rightArrow", 2, -14}, {"rightArrow", 3, -28},
        {"rightArrow", 4, -42}, {"rightArrow", 4, -42}, {"leftArrow", 3, -28},
    };
    for (const Press& p : presses) {
        // Sent by name, so the method names themselves are part of what is checked.
        menu->gameObject()->sendMessage(p.arrow);
        step(0.25f);
        EXPECT_EQ(menu->truck_num, p.place);
        EXPECT_NEAR(worldX("Experiment") - start, p.offset, 1e-3);
    }
}

// Two presses within a step: the second aims from where the carousel is, between places.
TEST_F(OldMenu, APressDuringAStepAimsFromWhereTheCarouselIs) {
    const float start = worldX("Experiment");
    menu->rightArrow();
    step(0.05f);
    const float between = worldX("Experiment");
    ASSERT_NE(between, start);
    menu->rightArrow();
    step(0.3f);
    EXPECT_NEAR(worldX("Experiment"), between - 14.0f, 1e-3);
    // The place counts both presses, although the carousel has moved less than two full places,
    // because the second target starts from a point short of place 2.
    EXPECT_EQ(menu->truck_num, 3);
}

TEST_F(OldMenu, AVehicleButtonStoresItsNumberAndLoadsTheSelection) {
    menu->car3();
    EXPECT_EQ(game::GameManager::Instance().bus_Number, 3);
    w->frame(kFrame);
    EXPECT_EQ(w->activeSceneIndex(), 1);
}

TEST_F(OldMenu, BackKeyRunsTheQuitSequenceOnceAndNoBringsTheMenuBack) {
    // Past the half second, because the buttons must be armed before the back key can start the
    // quit sequence.
    step(0.6f);
    auto& input = w->service<eng::Input>();
    input.pressKey(eng::Key::Escape);
    w->frame(kFrame);
    EXPECT_FALSE(menu->check);
    EXPECT_TRUE(menu->check1);
    EXPECT_TRUE(obj("Quitpanel")->getComponent<eng::AudioSource>()->isPlaying());
    // Long enough for the slides to end: the panel comes to the centre while the title and the
    // Play button move out of view.
    step(3.0f);  // still held: nothing starts again
    input.releaseKey(eng::Key::Escape);
    EXPECT_FLOAT_EQ(local("Quitpanel").y, 0.0f);
    EXPECT_FLOAT_EQ(local("Title").x, -16.0f);
    EXPECT_FLOAT_EQ(local("BtnPlay").x, 8.0f);
    tap("BtnPlay");
    w->frame(kFrame);
    EXPECT_EQ(w->activeSceneIndex(), 0) << "Play is disarmed behind the quit panel";

    input.pressKey(eng::Key::Escape);
    w->frame(kFrame);
    input.releaseKey(eng::Key::Escape);
    EXPECT_FALSE(obj("Quitpanel")->getComponent<eng::AudioSource>()->isPlaying())
        << "its sound has ended, and a second press does not start the sequence again";

    tap("Quitpanel/NoBtn");
    // No arms the menu again within half a second, before the slides back have finished; the
    // positions are checked after three more seconds.
    step(0.5f);
    EXPECT_TRUE(menu->check);
    EXPECT_FALSE(menu->check1);
    step(3.0f);
    EXPECT_FLOAT_EQ(local("Quitpanel").y, 10.0f);
    EXPECT_FLOAT_EQ(local("Title").x, -5.5f);
    // The title spins its three turns when it arrives; the library takes the nearer of the turns.
    EXPECT_FLOAT_EQ(obj("Title")->transform().localEulerAngles().y, 720.0f);

    tap("Quitpanel/YesBtn");
    EXPECT_TRUE(w->quitRequested());
}

TEST(LoadingDots, LightOneByOneAndStartOverEvery315Seconds) {
    eng::WorldConfig c;
    c.dataDir = frontendData();
    c.prefsPath = ":memory:";
    eng::World w(c);
    std::string error;
    ASSERT_TRUE(w.loadSceneNow(0, &error)) << error;
    eng::GameObject* loading = w.find("Loading");
    // One character per dot from left to right, a star for a lit one, so that a sample compares
    // all three at once.
    auto lit = [&] {
        std::string s;
        for (const char* d : {"Dot0", "Dot1", "Dot2"}) s += loading->childByName(d)->activeSelf() ? '*' : '.';
        return s;
    };
    struct Sample {
        float at;  // seconds since the start
        const char* dots;
    };
    // Within a round the dots light at 0, 1 and 2 s, go out at 3 s and start again at 3.15 s. The
    // later rounds therefore begin at 3.15, 6.30 and 9.45 s, and the samples sit just before and
    // after those moments; a round of 3 s flat would fail at 3.1 s.
    const Sample samples[] = {
        {0.5f, "*.."}, {1.5f, "**."}, {2.5f, "***"}, {3.1f, "..."}, {3.2f, "*.."},
        {4.1f, "*.."}, {4.2f, "**."}, {6.2f, "..."}, {6.35f, "*.."}, {9.4f, "..."}, {9.5f, "*.."},
    };
    float now = 0;
    w.frame(kFrame);  // the start
    for (const Sample& s : samples) {
        // Runs just the time since the previous sample, so the samples have to stay in ascending
        // order.
        test::run(w, s.at - now, kFrame);
        now = s.at;
        EXPECT_EQ(lit(), s.dots) << "at " << s.at;
    }
}

}  // namespace
