/*
 * Runs the main menu controller in a scene built as JSON and checks the stored defaults, the
 * privacy and exit panels, the sounds and the change of scene. menuScene() describes the objects,
 * makeWorld() writes the files and creates the world, and open() fills the store, loads scene 0
 * and runs the first frame. Tests then call the handlers directly or send them by name. The
 * controller and the sound manager keep static state beyond a world's life, so SetUp and TearDown
 * both reset it; tests that loop over cases call the two by hand between worlds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/Application.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/SoundsManager.h"
#include "support/TestWorld.h"

using game::MainMenuController;
using nlohmann::json;

namespace {

// Counts how often its object is switched on.
struct EnableCounter : eng::Behaviour {
    int enables = 0;
    void onEnable() override { ++enables; }
};

// playOnAwake is off, so a source found playing was started by the code under test.
json source(const char* name) {
    return {{"name", name},
            {"components", json::array({{{"type", "AudioSource"}, {"fields", {{"clip", "tune"}, {"playOnAwake", false}}}}})}};
}

// The menu object with its page, panels and, when `sounds`, a sound manager beside it.
json menuScene(bool sounds, bool privacyPanelInScene = false, bool twoControllers = false) {
    // The controller's references are given as object paths, so they have to match the names of
    // the children below. Those children start inactive, apart from the privacy panel when asked
    // for, so a part that shows was switched on by the controller.
    json fields = {{"ExitPanel", "Menu/ExitPanel"},
                   {"PrivacyPanel", "Menu/PrivacyPanel"},
                   {"SettingsPanel", "Menu/SettingsPanel"},
                   {"MainMenu", {"Menu/Title", "Menu/PlayBtn", "Menu/ExitBtn"}}};
    json menu = {{"name", "Menu"},
                 {"components", json::array({{{"type", "MainMenuController"}, {"fields", fields}}})},
                 {"children", json::array({{{"name", "Title"}, {"active", false}},
                                           {{"name", "PlayBtn"}, {"active", false}},
                                           {{"name", "ExitBtn"}, {"active", false}},
                                           {{"name", "ExitPanel"}, {"active", false}},
                                           {{"name", "PrivacyPanel"}, {"active", privacyPanelInScene}},
                                           {{"name", "SettingsPanel"}, {"active", false}}})}};
    json objects = json::array();
    // Without this object the menu has to work with no sound manager at all.
    if (sounds) {
        json sm = {{"MainMenuMusic", "Sounds/MenuMusic"}, {"MusicSource", "Sounds/MenuMusic"},
                   {"ButtonSound", "Sounds/Button"},      {"PlayButtonSound", "Sounds/PlayButton"},
                   {"Settings", "Sounds/Panel"}};
        objects.push_back({{"name", "Sounds"},
                           {"components", json::array({{{"type", "SoundsManager"}, {"fields", sm}}})},
                           {"children", json::array({source("MenuMusic"), source("Button"), source("PlayButton"),
                                                     {{"name", "Panel"}, {"active", false}}})}});
    }
    objects.push_back(menu);
    if (twoControllers) {
        // A copy under another name, placed after the first, so the test can tell which controller
        // survives. Its fields still point at the parts of "Menu".
        json second = menu;
        second["name"] = "Menu2";
        objects.push_back(second);
    }
    return {{"objects", objects}};
}

struct Menu : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w;
    MainMenuController* mc = nullptr;

    void SetUp() override {
        MainMenuController::ResetForTests();
        game::SoundsManager::ResetForTests();
    }
    void TearDown() override {
        // The world goes first, so that the statics are cleared after its objects are gone.
        w.reset();
        MainMenuController::ResetForTests();
        game::SoundsManager::ResetForTests();
    }
    // Scene 0 is the menu, scene 1 a stand-in for the selection screens.
    void makeWorld(const json& scene) {
        dir.write("build.json", R"({ "scenes": [ { "name": "MainMenu", "file": "menu.json" },
            { "name": "selection", "file": "next.json" } ] })");
        dir.write("menu.json", scene.dump());
        dir.write("next.json", R"({ "objects": [ { "name": "SelectionStandIn" } ] })");
        // Long enough for a cue to be still playing when a test looks at it.
        dir.write("resources/audio/tune.json", R"({ "length": 100 })");
        eng::WorldConfig c;
        c.dataDir = dir.path();
        // The store begins empty with each world, so cases in a loop do not see each other's
        // answers.
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
        // No page is really opened from a test.
        w->service<eng::Application>().setOpener("mission-drive-no-such-opener");
    }
    // Loads the menu and runs its first frame (the start).
    void open(const json& scene = menuScene(false), std::function<void(eng::Prefs&)> stored = {}) {
        makeWorld(scene);
        // Has to come before the load, because the controller reads the stored values while it
        // starts.
        if (stored) stored(w->prefs());
        std::string error;
        ASSERT_TRUE(w->loadSceneNow(0, &error)) << error;
        mc = w->find("Menu")->getComponent<MainMenuController>();
        w->frame(test::kDt);
    }
    eng::GameObject* part(const char* name) { return w->find("Menu")->childByName(name); }
    // Shown means all three parts are on and menuHidden() means all three are off. With a mixed
    // page both return false, so neither is the opposite of the other.
    bool menuShown() {
        for (const char* n : {"Title", "PlayBtn", "ExitBtn"})
            if (!part(n)->activeSelf()) return false;
        return true;
    }
    bool menuHidden() {
        for (const char* n : {"Title", "PlayBtn", "ExitBtn"})
            if (part(n)->activeSelf()) return false;
        return true;
    }
    bool playing(const char* source) {
        return w->find("Sounds")->childByName(source)->getComponent<eng::AudioSource>()->isPlaying();
    }
    // Keeps the key down for the given number of frames, then runs one more so that the release is
    // processed before the test goes on.
    void holdBack(int frames) {
        auto& input = w->service<eng::Input>();
        input.pressKey(eng::kBackKey);
        test::frames(*w, frames);
        input.releaseKey(eng::kBackKey);
        w->frame(test::kDt);
    }
};

TEST_F(Menu, FirstLaunchWritesTheAudioDefaultsShowsThePageAndStartsTheMusic) {
    open(menuScene(true));
    // The fallback of -1 tells a missing key from a stored 0.
    for (const char* key : {"FirstTime", "Music", "Sound", "Vibration"}) EXPECT_EQ(w->prefs().getInt(key, -1), 1) << key;
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(part("PrivacyPanel")->activeSelf());
    EXPECT_TRUE(playing("MenuMusic"));
    EXPECT_EQ(w->service<eng::Screen>().sleepTimeout(), eng::Screen::kNeverSleep);
}

TEST_F(Menu, StoredSwitchesAreLeftAloneAndNoManagerIsNeeded) {
    open(menuScene(false), [](eng::Prefs& p) {
        // With FirstTime stored the defaults are skipped altogether: Music keeps its 0 and Sound
        // gets no key.
        p.setInt("FirstTime", 1);
        p.setInt("Music", 0);
    });
    EXPECT_EQ(w->prefs().getInt("Music", -1), 0);
    EXPECT_FALSE(w->prefs().hasKey("Sound"));
    EXPECT_TRUE(menuShown());
}

TEST_F(Menu, ThePrivacyPanelAtStartFollowsTheStoredAnswer) {
    struct Case {
        std::optional<int> stored;
        bool inScene;
        bool shown;
    };
    // A missing answer or 0 shows the panel and 1 hides it even if the scene has it on. Any other
    // value, here 2, leaves the panel as the scene set it, which is why 2 appears with both
    // settings.
    const Case cases[] = {
        {std::nullopt, false, true}, {0, false, true}, {1, true, false}, {2, true, true}, {2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        TearDown();
        SetUp();
        open(menuScene(false, c.inScene), [&](eng::Prefs& p) {
            if (c.stored) p.setInt("Privacy", *c.stored);
        });
        EXPECT_EQ(part("PrivacyPanel")->activeSelf(), c.shown);
        EXPECT_FALSE(mc->Isprivacy);
    }
}

TEST_F(Menu, HoldingTheBackKeyOpensTheExitPanelOnceWithTheMenuStillShowing) {
    // Privacy is stored as accepted so that the privacy panel stays out of the way.
    open(menuScene(false), [](eng::Prefs& p) { p.setInt("Privacy", 1); });
    auto* counter = part("ExitPanel")->addComponent<EnableCounter>();
    // Over 40 held frames the panel may be switched on once, not again on each frame.
    holdBack(40);
    EXPECT_TRUE(part("ExitPanel")->activeSelf());
    EXPECT_EQ(counter->enables, 1);
    EXPECT_TRUE(mc->isback);
    EXPECT_TRUE(menuShown());

    mc->OnExit();  // already open: only the click
    EXPECT_TRUE(menuShown());
    mc->ExitNo();
    EXPECT_FALSE(part("ExitPanel")->activeSelf());
    EXPECT_FALSE(mc->isback);

    // From a closed panel the button hides the page as well; the back key above left it showing.
    mc->OnExit();
    EXPECT_TRUE(part("ExitPanel")->activeSelf());
    EXPECT_TRUE(menuHidden()) << "the exit button hides the page";
    mc->ExitYes();
    EXPECT_TRUE(w->quitRequested());
}

// While the panel opened from the menu is unanswered, the exit confirmation is blocked.
TEST_F(Menu, DecliningThePolicyFromTheMenuBlocksTheExitUntilAClearingHandler) {
    // Sent by name further down, so the spelling has to match the handlers exactly, "Settongs_ok"
    // included.
    for (const char* handler : {"PolicyAccept", "OpenPrivacyUrl", "Settongs_ok"}) {
        SCOPED_TRACE(handler);
        TearDown();
        SetUp();
        open(menuScene(true), [](eng::Prefs& p) { p.setInt("Privacy", 1); });
        // Unlike the panel shown at start, this way in hides the page, and declining sets
        // Isprivacy.
        mc->mainToPrivacyNext();
        EXPECT_TRUE(part("PrivacyPanel")->activeSelf());
        EXPECT_TRUE(menuHidden());
        mc->PolicyDecline();
        EXPECT_FALSE(part("PrivacyPanel")->activeSelf());
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(w->prefs().getInt("Privacy"), 1) << "declining leaves the stored answer";
        EXPECT_TRUE(mc->Isprivacy);

        // Both ways to the exit panel are tried, the back key and the button. Isprivacy has to
        // stop each of them.
        holdBack(5);
        mc->OnExit();
        EXPECT_FALSE(part("ExitPanel")->activeSelf());
        EXPECT_TRUE(playing("Button")) << "the click still sounds";

        mc->gameObject()->sendMessage(handler);
        // Any of the three handlers lifts the block, and the same OnExit() call now opens the
        // panel.
        EXPECT_FALSE(mc->Isprivacy);
        EXPECT_TRUE(menuShown());
        mc->OnExit();
        EXPECT_TRUE(part("ExitPanel")->activeSelf());
    }
}

TEST_F(Menu, AcceptingOrReadingThePolicyStoresIt) {
    for (const char* handler : {"PolicyAccept", "OpenPrivacyUrl"}) {
        SCOPED_TRACE(handler);
        TearDown();
        SetUp();
        open();
        // Nothing is stored, so the panel is already up when the handler is sent.
        ASSERT_TRUE(part("PrivacyPanel")->activeSelf());
        mc->gameObject()->sendMessage(handler);
        EXPECT_EQ(w->prefs().getInt("Privacy"), 1);
        EXPECT_FALSE(part("PrivacyPanel")->activeSelf());
    }
    // Declining at start closes the panel for this run only.
    TearDown();
    SetUp();
    open();
    mc->PolicyDecline();
    EXPECT_FALSE(part("PrivacyPanel")->activeSelf());
    // No key is written, and a missing answer shows the panel again at the next start.
    EXPECT_FALSE(w->prefs().hasKey("Privacy"));
}

TEST_F(Menu, PlayHidesThePageSoundsItsCueAndLoadsTheNextScene) {
    open(menuScene(true));
    mc->PlayBtn();
    EXPECT_TRUE(menuHidden());
    // The page and the cue are checked before the frame that switches to scene 1.
    EXPECT_TRUE(playing("PlayButton"));
    w->frame(test::kDt);
    EXPECT_EQ(w->activeSceneIndex(), 1);
}

TEST_F(Menu, SettingsOpenTheSoundPanelAndPauseTheListener) {
    open(menuScene(true));
    mc->MainToSettings();
    // The panel belongs to the sound manager's object, so this call has to pass from the menu to
    // the manager.
    EXPECT_TRUE(w->find("Sounds")->childByName("Panel")->activeSelf());
    EXPECT_TRUE(w->service<eng::Audio>().listenerPaused());
}

TEST_F(Menu, CreationRunsAtNormalSpeedAndKeepsOneController) {
    makeWorld(menuScene(false, false, true));
    w->time().setTimeScale(0.0f);  // as a paused level leaves it
    std::string error;
    ASSERT_TRUE(w->loadSceneNow(0, &error)) << error;
    // Checked before any frame has run: the speed is restored while the scene loads, not in the
    // first frame.
    EXPECT_EQ(w->time().timeScale(), 1.0f);
    w->frame(test::kDt);
    ASSERT_TRUE(MainMenuController::instance);
    // The first controller in the scene stays the instance; the later one takes its whole object
    // with it.
    EXPECT_EQ(MainMenuController::instance->gameObject()->name(), "Menu");
    EXPECT_EQ(w->find("Menu2"), nullptr) << "the second controller's object is gone";
}

}  // namespace
