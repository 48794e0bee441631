// The shipped selection scene: its screens are wired to whole arrays, and its
// buttons carry the car road from the mode panel to the gameplay load.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/frontend/levelselection.h"
#include "game/frontend/modeselection.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

// Loads scene 1 of the shared test world, runs one frame and picks up the two screens by object
// name. The tests then press buttons through the pointer layer, so the wiring stored in the scene
// is exercised along with the code.
struct SelectionScene : ::testing::Test {
    std::unique_ptr<eng::World> w;
    game::modeselection* ms = nullptr;
    game::levelselection* ls = nullptr;

    void SetUp() override {
        game::GameManager::ResetForTests();
        w = test::makeWorld();
        std::string error;
        ASSERT_TRUE(w->loadSceneNow(1, &error)) << error;
        w->frame(test::kDt);
        eng::GameObject* selection = w->findIncludingInactive("Selection");
        eng::GameObject* levelPanel = w->findIncludingInactive("LevelPanel");
        // Stops before the pointers are used if either object is missing.
        ASSERT_TRUE(selection && levelPanel);
        ms = selection->getComponent<game::modeselection>();
        ls = levelPanel->getComponent<game::levelselection>();
        ASSERT_TRUE(ms && ls);
    }
    void TearDown() override {
        w.reset();
        game::GameManager::ResetForTests();
    }

    // Paths are relative to the Selection object, so "ModePanel/CarMode" leaves the root out. A
    // missing root or child gives null.
    eng::GameObject* at(const std::string& path) {
        eng::GameObject* root = w->findIncludingInactive("Selection");
        return root ? root->childByName(path) : nullptr;
    }
    static bool usable(const eng::GameObject* g) {
        auto* b = g ? g->getComponent<eng::SpriteButton>() : nullptr;
        return b && b->enabled();
    }
    // A finger on the button, through the pointer layer.
    void tap(const std::string& path) {
        eng::GameObject* g = at(path);
        ASSERT_TRUE(g) << path;
        // Requires the whole parent chain to be active, so a test cannot press a button on a panel
        // the player does not see.
        ASSERT_TRUE(g->activeInHierarchy()) << path;
        w->service<eng::Pointers>().click(g);
        w->frame(test::kDt);
    }
};

// Checks the length first, then each entry the list really has, so a wrong length is reported
// without reading past the end.
template <class T>
void expectFilled(const eng::RefList<T>& list, int size, const char* name) {
    EXPECT_EQ(list.size(), size) << name;
    for (int k = 0; k < list.size(); ++k) EXPECT_TRUE(list.at(k)) << name << "[" << k << "]";
}

TEST_F(SelectionScene, ScreensHaveTheirArraysWhole) {
    expectFilled(ms->mode, 3, "mode");
    expectFilled(ms->loc, 3, "loc");
    expectFilled(ms->environmentlevels, 4, "environmentlevels");
    expectFilled(ms->modelevel, 3, "modelevel");
    for (int k = 0; k < 4; ++k)
        for (int e = 1; e <= 3; ++e)
            EXPECT_TRUE(usable(ms->environmentlevels.at(k)->childByName("Environment" + std::to_string(e)))) << k << " " << e;
    // Goes through pointers to the references, so the screen's own fields are checked without
    // copying them.
    for (const auto* r : {&ms->msele, &ms->msele1, &ms->loadig, &ms->filling, &ms->unlock, &ms->notenough})
        EXPECT_TRUE(*r);
    EXPECT_TRUE(ms->coin);

    expectFilled(ls->levels, 16, "levels");
    expectFilled(ls->environmentlevels, 3, "environmentlevels");
    expectFilled(ls->leveimg, 12, "leveimg");
    // One fewer than the twelve previews.
    expectFilled(ls->locked, 11, "locked");
    expectFilled(ls->Glow, 41, "Glow");
    expectFilled(ls->part, 9, "part");
    for (const auto* r : {&ls->next, &ls->back, &ls->play1, &ls->loading, &ls->bg, &ls->filling}) EXPECT_TRUE(*r);

    // Before the picker starts only level 1 can be pressed; every mode can.
    EXPECT_FALSE(ls->enabled());
    EXPECT_TRUE(usable(ls->levels.at(0)));
    // Entries 1 to 11 are levels 2 to 12. The four entries after them are not checked here.
    for (int k = 1; k < 12; ++k) EXPECT_FALSE(usable(ls->levels.at(k))) << k;
    for (const char* m : {"BikeMode", "CycleMode", "CarMode", "TukTukMode"}) EXPECT_TRUE(usable(at(std::string("ModePanel/") + m))) << m;
}

TEST_F(SelectionScene, CarRoadReachesTheGameplayLoad) {
    tap("ModePanel/CarMode");
    EXPECT_EQ(game::GameManager::Instance().mode, 3);
    tap("ModePanel/ModeGo");
    // Mode 3 must open the third environment panel, and the next tap relies on that panel being
    // visible.
    ASSERT_TRUE(at("Environments/EnvPanel3")->activeInHierarchy());
    tap("Environments/EnvPanel3/Environment1");
    tap("Environments/EnvironmentGo");
    EXPECT_TRUE(ls->enabled());
    // The tap above enables the picker; this further frame gives it time to start before a level
    // is pressed.
    w->frame(test::kDt);
    EXPECT_TRUE(ls->started());
    tap("LevelPanel/Pages/Page1/Level1");
    ASSERT_TRUE(at("LevelPanel/Play")->activeInHierarchy());
    tap("LevelPanel/Play");
    EXPECT_TRUE(at("LevelPanel/Loading")->activeInHierarchy());
    // The load starts a tenth of a second later; stop there, before the scene changes.
    for (int f = 0; f < 12 && !ls->bar; ++f) w->frame(test::kDt);
    ASSERT_TRUE(ls->bar.has_value());
    // Choosing the first level button and the first environment must have left 1 in both shared
    // fields by the time the load runs.
    EXPECT_EQ(game::GameManager::Instance().i_CurrentLevel, 1);
    EXPECT_EQ(game::GameManager::Instance().environment, 1);
}

}  // namespace
