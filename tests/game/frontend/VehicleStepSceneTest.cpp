// The shipped selection scene's vehicle step: the picker covers the mode panel
// on a first visit and hands over to it; a return from a level skips it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/Pointers.h"
#include "game/frontend/modeselection.h"
#include "game/frontend/select.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

// Fixture on the real selection scene. SetUp() just resets the shared manager; the scene is loaded
// by open(), so a test can first set the manager's fields as a returning level would leave them.
struct VehicleStep : ::testing::Test {
    std::unique_ptr<eng::World> w;
    game::modeselection* ms = nullptr;
    game::select* picker = nullptr;

    void SetUp() override { game::GameManager::ResetForTests(); }
    void TearDown() override {
        // The world is destroyed before the manager is reset, so the reset runs when no scene
        // object is left to write to the manager.
        w.reset();
        game::GameManager::ResetForTests();
    }
    game::GameManager& gm() { return game::GameManager::Instance(); }
    void open() {
        w = test::makeWorld();
        std::string error;
        ASSERT_TRUE(w->loadSceneNow(1, &error)) << error;
        // One frame lets the scene's components start, so the tests look at the state after the
        // mode screen has decided whether the picker stays open.
        w->frame(test::kDt);
        ms = w->findIncludingInactive("Selection")->getComponent<game::modeselection>();
        picker = at("VehiclePanel")->getComponent<game::select>();
        ASSERT_TRUE(ms && picker);
    }
    eng::GameObject* at(const std::string& path) { return w->findIncludingInactive("Selection")->childByName(path); }
    bool on(const std::string& path) {
        eng::GameObject* g = at(path);
        EXPECT_TRUE(g) << path;
        // Looks at the whole parent chain, so an object inside a closed panel counts as off. A
        // wrong path is reported and then read as off instead of being dereferenced.
        return g && g->activeInHierarchy();
    }
    void tap(const std::string& path) {
        eng::GameObject* g = at(path);
        // A hidden button fails the test instead of being clicked, which keeps the taps to what a
        // player could reach. The frame afterwards lets the click take effect.
        ASSERT_TRUE(g && g->activeInHierarchy()) << path;
        w->service<eng::Pointers>().click(g);
        w->frame(test::kDt);
    }
};

TEST_F(VehicleStep, FirstVisitShowsThePickerOverTheModePanel) {
    open();
    EXPECT_EQ(ms->mode.at(1), at("VehiclePanel"));
    // Checks that the scene file has filled in each of these references of the picker.
    for (const auto* r : {&picker->car, &picker->car1, &picker->car2, &picker->car3, &picker->car4, &picker->lock_main,
                          &picker->adbutt, &picker->select1, &picker->next1, &picker->back1, &picker->selecterroris,
                          &picker->adimage})
        EXPECT_TRUE(*r);
    EXPECT_TRUE(picker->started());
    EXPECT_TRUE(on("VehiclePanel"));
    EXPECT_TRUE(on("ModePanel"));
    EXPECT_EQ(w->prefs().getInt("ONCE"), 100);
    EXPECT_EQ(gm().carsno, 0);

    // Vehicle 1 is locked on a first visit, so its overlay covers it and Select goes. Back to
    // vehicle 0 undoes both, and only then can SelectBtn be tapped.
    tap("VehiclePanel/NextBtn");
    EXPECT_TRUE(on("VehiclePanel/LockOverlay"));
    EXPECT_FALSE(on("VehiclePanel/SelectBtn"));
    EXPECT_TRUE(on("VehiclePanel/Cards/Vehicle1"));
    EXPECT_EQ(gm().carsno, 1);
    tap("VehiclePanel/BackBtn");
    EXPECT_FALSE(on("VehiclePanel/LockOverlay"));
    EXPECT_EQ(gm().carsno, 0);
    tap("VehiclePanel/SelectBtn");
    EXPECT_FALSE(on("VehiclePanel"));
    EXPECT_TRUE(on("ModePanel"));
    tap("ModePanel/CarMode");
    tap("ModePanel/ModeGo");
    EXPECT_TRUE(on("Environments/EnvPanel3"));
}

// The picker sets `carsno` to 0 when it starts; on a return the mode screen
// reads it first (it sits earlier in scene order) and closes the picker before
// the picker can start.
TEST_F(VehicleStep, ReturnWithNextOpensThePanelOfTheLevelsVehicle) {
    // Both fields are set before open(), because the mode screen reads them during the first
    // frame.
    gm().nextlevel = true;
    gm().carsno = 2;
    open();
    EXPECT_FALSE(on("VehiclePanel"));
    // Had the picker started, `carsno` would be 0 instead of 2 and the check below would fail.
    EXPECT_FALSE(picker->started());
    EXPECT_EQ(gm().carsno, 2);
    EXPECT_TRUE(on("Environments/EnvPanel3"));
    EXPECT_TRUE(on("LevelPanel"));
}

TEST_F(VehicleStep, ReturnWithBackShowsTheModePanelAlone) {
    gm().backlevel = true;
    open();
    EXPECT_FALSE(on("VehiclePanel"));
    EXPECT_TRUE(on("ModePanel"));
    // The flag is used up by the visit, so opening the scene again would not count as another
    // return.
    EXPECT_FALSE(gm().backlevel);
}

}  // namespace
