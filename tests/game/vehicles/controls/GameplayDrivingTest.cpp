// The driving controls and the level-1 walk-in as the gameplay scene wires them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "game/levelflow/GameplayFixture.h"
#include "game/vehicles/controls/controlsawitch.h"

namespace {

using levelflow_test::Gameplay;

// Loads whole levels and checks that player and car respond to the controls and the pause buttons.
// A test loads a level, calls okbtn to begin play, sets axes on the Input service and steps
// simulated time; outcomes are read from object positions, active flags and GameManager fields. An
// axis keeps the value it was given, so the tests set it back to zero once a drive or walk is
// over.
struct GameplayDriving : Gameplay {
    eng::Input& input() { return w->service<eng::Input>(); }
    eng::CarSettings& steering() { return w->service<eng::CarSettings>(); }
    eng::Vec3 at(const char* name) { return obj(name)->transform().position(); }
    void stick(float x, float y) {
        input().setAxis("Horizontal", x);
        input().setAxis("Vertical", y);
    }
};

TEST_F(GameplayDriving, LevelOneWalksToTheCarGetsInAndDrivesOff) {
    load(1);
    gc().okbtn();
    frame();
    ASSERT_TRUE(obj("TPS_Player")->activeInHierarchy());
    EXPECT_FALSE(control(14)->activeSelf()) << "no pedals on foot";
    EXPECT_EQ(gm().carsno, -1);

    // The stick pushed forward walks the player away from its camera, to the car.
    stick(0, 1);
    // Counts simulated seconds, not distance. The 20 second cap ends the loop if the button never
    // appears, so the assertion after it reports the failure instead of the run hanging.
    float walked = 0.0f;
    while (!obj("GetInBtn")->activeSelf() && walked < 20.0f) {
        step(0.1f);
        walked += 0.1f;
    }
    ASSERT_TRUE(obj("GetInBtn")->activeSelf()) << "the player never reached the car";
    EXPECT_LT(glm::distance(at("TPS_Player"), at("Vehicle0")), 6.0f);
    stick(0, 0);

    obj("TPS_Player")->sendMessage("Enter");
    EXPECT_FALSE(gm().b_IsTimeEnable) << "the countdown stops for the fade";
    // One second outlasts the whole entry fade, about half a second, so the checks below see the
    // finished hand-over to the car.
    step(1.0f);
    EXPECT_FALSE(obj("TPS_Player")->activeSelf());
    EXPECT_EQ(obj("TPS_PlayerCam"), nullptr) << "the walking camera goes";
    EXPECT_EQ(obj("GetInPoint"), nullptr) << "the get-in point goes";
    EXPECT_EQ(gm().carsno, 0);
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_TRUE(control(14)->activeSelf());
    EXPECT_TRUE(control(15)->activeSelf());
    EXPECT_TRUE(obj("Minimap")->activeSelf());
    EXPECT_EQ(obj("Minimap")->getComponent<eng::Minimap>()->target.get(), obj("Vehicle0"));
    EXPECT_FALSE(steering().steerWithWheel);
    EXPECT_FALSE(steering().steerByTilt);

    // The pedal drives it off.
    const eng::Vec3 from = at("Vehicle0");
    input().setAxis(eng::CarSettings::kThrottleAxis, 1.0f);
    step(2.0f);
    input().setAxis(eng::CarSettings::kThrottleAxis, 0.0f);
    EXPECT_GT(glm::distance(at("Vehicle0"), from), 5.0f);
}

TEST_F(GameplayDriving, PauseAndResumeBringBackTheChosenLayout) {
    load(3);
    gc().okbtn();
    frame();
    auto* layouts = control(15)->getComponent<game::controlsawitch>();
    ASSERT_NE(layouts, nullptr);
    struct Case {
        const char* op;
        int code;
        // Groups in scaledUp stay active and are hidden by scaling them to 0, while groups in
        // shown are hidden by their active flag. Street, for example, expects group 4 to go from
        // scale 1 to 0 and back, and group 12 to switch off and on.
        std::vector<int> scaledUp, shown;  // control groups of the layout
    };
    const Case cases[] = {
        {"street", 2, {4}, {12}},
        {"Title", 3, {}, {6}},
        {"leftr", 1, {2, 3}, {5}},
    };
    // The layouts run one after another in the same loaded scene, so each case also has to replace
    // the layout left by the one before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.op);
        control(15)->sendMessage(k.op);
        step(0.2f);
        EXPECT_EQ(gm().i, k.code);
        gc().PauseBtnUp();
        step(0.5f);
        for (int g : k.scaledUp) EXPECT_EQ(scaleOf(control(g)), 0.0f) << g;
        for (int g : k.shown) EXPECT_FALSE(control(g)->activeSelf()) << g;
        gc().ResumeBtnUp();
        step(0.5f);
        for (int g : k.scaledUp) EXPECT_EQ(scaleOf(control(g)), 1.0f) << g;
        for (int g : k.shown) EXPECT_TRUE(control(g)->activeSelf()) << g;
    }
}

TEST_F(GameplayDriving, TheCarsOfLevelsThreeAndFourDriveOnThePackageAxes) {
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        load(level);
        gc().okbtn();
        step(1.0f);
        const char* car = level == 3 ? "Vehicle1" : "Vehicle2";
        ASSERT_TRUE(obj(car)->activeInHierarchy());
        ASSERT_NE(obj(car)->getComponent<eng::CarController>(), nullptr);
        // Taken after the one second run, so movement before the pedal is pressed does not count
        // towards the 5 units.
        const eng::Vec3 from = at(car);
        input().setAxis(eng::CarSettings::kThrottleAxis, 1.0f);
        step(2.0f);
        input().setAxis(eng::CarSettings::kThrottleAxis, 0.0f);
        EXPECT_GT(glm::distance(at(car), from), 5.0f);
    }
}

}  // namespace
