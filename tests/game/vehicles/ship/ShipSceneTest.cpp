// The ship objects of the gameplay scene, switched on as a ship level would.
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/packages/vehicles/VesselDrive.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointers.h"
#include "game/levelflow/GameplayFixture.h"
#include "game/vehicles/ship/controlshide.h"

namespace {

struct ShipScene : levelflow_test::Gameplay {
    game::controlshide* hub = nullptr;

    // Loading leaves ShipLevels off except in level 7, so it is switched on here; the frame after
    // it lets the ship's components run once before the test reads them.
    void ship(int level) {
        load(level);
        hub = w->find("GamePlay")->getComponent<game::controlshide>();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(obj("ShipLevels"), nullptr);
        obj("ShipLevels")->setActive(true);
        frame();
    }
    void click(const char* button) {
        // Press and release each get a frame of their own, so the button goes through a full click
        // by way of the pointer service.
        auto& p = w->service<eng::Pointers>();
        p.press(obj(button));
        frame();
        p.release();
        frame();
    }
    float throttle() const { return obj("Throttle")->getComponent<eng::Slider>()->value(); }
    float axis() const { return w->service<eng::Input>().getAxis("Throttle"); }
    eng::Vec3 at(const char* name) const { return obj(name)->transform().position(); }
    // Counts the parents too: an object whose own switch is on still reads as off under a
    // switched-off parent.
    bool on(const char* name) const { return obj(name)->activeInHierarchy(); }
    bool logged(const char* line) const { return w->log().contains(line); }
};

TEST_F(ShipScene, TheShipSailsOnItsThrottleAndTheModeButtonsSwapShipAndCannon) {
    ship(2);
    EXPECT_FLOAT_EQ(throttle(), 0.35f);
    EXPECT_FLOAT_EQ(axis(), 0.35f);
    const eng::Vec3 start = at("PlayerShip");
    step(3.0f);
    EXPECT_FLOAT_EQ(at("PlayerShip").y, 0.0f);  // held at the water
    EXPECT_GT(at("PlayerShip").z, start.z + 2.0f);

    click("CannonBtn");
    EXPECT_EQ(gm().i, 2);
    EXPECT_TRUE(on("CannonControls"));
    EXPECT_TRUE(on("ShipBtn"));
    EXPECT_FALSE(on("CannonBtn"));
    EXPECT_TRUE(on("CannonCam"));
    EXPECT_FALSE(on("ShipCam"));
    EXPECT_FLOAT_EQ(scaleOf(obj("Throttle")), 0.0f);
    EXPECT_NEAR(glm::distance(at("Cannon"), at("CannonPoint")), 0.0f, 1e-3f);
    const eng::Vec3 held = at("PlayerShip");
    step(1.0f);
    EXPECT_EQ(at("PlayerShip"), held);  // frozen while the cannon is worked

    click("ShipBtn");
    EXPECT_EQ(gm().i, 1);
    EXPECT_FALSE(on("CannonControls"));
    EXPECT_TRUE(on("ShipCam"));
    EXPECT_FLOAT_EQ(scaleOf(obj("Throttle")), 2.0f);
    EXPECT_EQ(obj("Cannon")->transform().localPosition(), eng::Vec3(-1881.0f, 6.37f, 474.0f));  // back on deck
    // The cannon ends only its 6.37 of height away from the ship, so the large x of -1881 and z of
    // 474 in its local position must be cancelled by the transforms between the two.
    EXPECT_NEAR(glm::distance(at("Cannon"), at("PlayerShip")), 6.37f, 0.01f);
    step(2.0f);
    EXPECT_GT(at("PlayerShip").z, held.z + 1.0f);  // and under way again
}

TEST_F(ShipScene, LevelTwoHandsTheBoatOverWhenTheTargetIsHitInCannonMode) {
    ship(2);
    click("CannonBtn");
    // What the cannonball does on the target in level 2.
    gm().gamewin = true;
    hub->toopcontrol();
    hub->fire();
    EXPECT_EQ(hudParts(), 0);
    EXPECT_FALSE(on("CannonControls"));
    // The second fire lights at once and the target goes 1 s later, so 1.2 s lands just after the
    // fade has begun.
    step(1.2f);
    EXPECT_TRUE(on("Fire2"));
    EXPECT_FALSE(on("TargetShip"));
    EXPECT_TRUE(on("ShipFade"));
    // The fade ends about 4.5 s after the fire and the cut-scene takes 4 s more, so the hand-over
    // falls at about 8.5 s; the 11.2 s run by now are past it.
    step(10.0f);
    EXPECT_TRUE(logged("bbb"));
    EXPECT_FALSE(on("ShipFade"));
    EXPECT_FALSE(on("PlayerShip"));
    EXPECT_FALSE(on("HandOverScene"));
    EXPECT_TRUE(on("BoatShip"));
    EXPECT_TRUE(on("BoatCam"));
    EXPECT_EQ(gm().cars, 1);
    EXPECT_EQ(gm().i, 1);
    EXPECT_EQ(hudParts(), 4);
    EXPECT_TRUE(on("Marker1"));
    EXPECT_TRUE(on("Marker2"));
    EXPECT_FALSE(on("Marker3"));
    EXPECT_EQ(obj("Minimap")->getComponent<eng::Minimap>()->target.get(), obj("BoatShip"));
    EXPECT_TRUE(w->service<eng::Audio>().listenerPaused());
    EXPECT_FALSE(logged("LevelCompleteDialog shown"));

    // The boat takes the same throttle.
    const eng::Vec3 from = at("BoatShip");
    step(3.0f);
    EXPECT_GT(glm::distance(at("BoatShip"), from), 3.0f);
}

TEST_F(ShipScene, LevelSixIsWonByBringingTheShipToItsTarget) {
    ship(6);
    const eng::Vec3 target = at("ApproachTarget");
    // Placed 70 short of the target along z. Level 6 counts as arrived at 45, which leaves about
    // 25 to sail.
    obj("PlayerShip")->transform().setPosition(target - eng::Vec3(0, 0, 70));
    obj("Throttle")->getComponent<eng::Slider>()->setValue(0.9f);  // dragged to the end
    EXPECT_FLOAT_EQ(throttle(), 0.75f);
    float t = 0.0f;
    // The limit of 60 game seconds ends the loop for a ship that never arrives, and the assertion
    // below then fails.
    while (!gm().gamewin && t < 60.0f) {
        frame();
        t += levelflow_test::kFrame;
    }
    ASSERT_TRUE(gm().gamewin);
    // The ship moves on in whole frames, so it is first seen inside 45 a little past the line; the
    // 0.5 allows for that.
    EXPECT_NEAR(glm::distance(at("PlayerShip"), target), 45.0f, 0.5f);
    // The hub takes the controls away about 2.5 s after the arrival and the dialog follows at
    // about 4 s, so the two checks sit at 3 s and 4.5 s.
    step(3.0f);
    EXPECT_EQ(hudParts(), 0);
    EXPECT_EQ(scaleOf(obj("SteerLeft")), 0.0f);
    step(1.5f);
    EXPECT_TRUE(logged("LevelCompleteDialog shown"));
}

TEST_F(ShipScene, CarLevelsNeverShowTheShip) {
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE(level);
        load(level);
        frame();
        // Level 7's ship battle sails the one ship the hub hides and freezes.
        EXPECT_EQ(obj("ShipLevels")->activeInHierarchy(), level == 7);
    }
}

}  // namespace
