/*
 * Tests the switch between sailing the ship and working its cannon, and the limits of the throttle
 * lever. Modes puts the mode-button component beside the hub and gives both the same control
 * groups, buttons and ship, so what one of them switches also shows through the other. Throttle
 * adds the lever's keeper, bound to the lever's change event, so a value set there comes back
 * limited before the test reads it.
 */
#include "ShipFixture.h"
#include "engine/input/Input.h"
#include "engine/packages/vehicles/AxisSlider.h"
#include "engine/ui/Controls.h"
#include "game/effects/BarrelEffect.h"
#include "game/state/GameManager.h"
#include "game/vehicles/ship/controlshift.h"
#include "game/vehicles/ship/shipconrols.h"

namespace {

// The mode buttons beside the hub, with a throttle lever on the fourth ship group.
struct Modes : ship_test::Hub {
    game::controlshift* shift = nullptr;
    eng::Slider* lever = nullptr;

    void SetUp() override {
        Hub::SetUp();
        shift = w->createObject("ModeButtons")->addComponent<game::controlshift>();
        shift->truck = ship;
        eng::GameObject* hull = w->createObject("Hull", ship);
        hull->addComponent<game::BarrelEffect>();
        shift->boat = hull;
        shift->boatsaver = w->createObject("Lifebuoy", ship);
        shift->top1 = w->createObject("DeckGun", ship);
        shift->too2 = w->createObject("Cannon", ship);
        eng::GameObject* point = w->createObject("CannonPoint");
        point->transform().setPosition({12, 30, -4});
        shift->canopoint = point;
        shift->camer = w->createObject("ShipCamera");
        shift->cam = w->createObject("ShipModeCamera");
        shift->cam1 = w->createObject("CannonModeCamera", nullptr, false);
        shift->toopcontrol = hub->toopcontrols;
        // The setup starts in ship mode with the cannon group and the ship button off, so toop1
        // has to switch them on.
        hub->toopcontrols->setActive(false);
        shift->shipbtn = hub->shipbtn;
        hub->shipbtn->setActive(false);
        shift->toopbtn = hub->topobtn;
        shift->truckcontrol = hub->controls;
        eng::GameObject* throttle = w->createObject("Throttle", hub->controls.at(3));
        lever = throttle->addComponent<eng::Slider>();
        // Differs from the 0.35 that toop1 and the keeper's start write, so a write to the lever
        // shows.
        lever->setValue(0.6f);
        gm().i = 1;
    }
    bool effectOn() const { return shift->boat->getComponent<game::BarrelEffect>()->enabled(); }
};

TEST_F(Modes, TheCannonButtonHandsOverTheCannon) {
    shift->toop1();
    EXPECT_EQ(gm().i, 2);
    EXPECT_FALSE(on(shift->toopbtn));
    EXPECT_FALSE(on(shift->camer));
    EXPECT_FALSE(on(shift->top1));
    // No keeper exists in this fixture, so the drop from 0.6 to 0.35 is toop1's own write.
    EXPECT_FLOAT_EQ(lever->value(), 0.35f);
    EXPECT_EQ(shift->too2->transform().position(), eng::Vec3(12, 30, -4));
    EXPECT_FALSE(on(shift->boatsaver));
    EXPECT_FALSE(effectOn());
    EXPECT_TRUE(frozen());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(hub->controls[k]), 0.0f);
    EXPECT_TRUE(on(shift->toopcontrol));
    EXPECT_TRUE(on(shift->cam1));
    EXPECT_FALSE(on(shift->cam));
    EXPECT_TRUE(on(shift->shipbtn));
}

TEST_F(Modes, TheShipButtonHandsBackTheShip) {
    shift->toop1();
    shift->ship1();
    EXPECT_EQ(gm().i, 1);
    EXPECT_FALSE(on(shift->toopcontrol));
    EXPECT_TRUE(on(shift->camer));
    // Relative to the parent, unlike the world position toop1 uses, so the cannon goes back to the
    // same place on the ship wherever the ship has sailed.
    EXPECT_EQ(shift->too2->transform().localPosition(), eng::Vec3(-1881.0f, 6.37f, 474.0f));
    EXPECT_TRUE(on(shift->top1));
    EXPECT_FALSE(on(shift->shipbtn));
    EXPECT_TRUE(on(shift->cam));
    EXPECT_FALSE(on(shift->cam1));
    EXPECT_EQ(scaleOf(hub->controls[0]), 1.0f);
    EXPECT_EQ(scaleOf(hub->controls[1]), 1.0f);
    EXPECT_EQ(scaleOf(hub->controls[2]), 2.0f);
    EXPECT_EQ(scaleOf(hub->controls[3]), 2.0f);
    EXPECT_TRUE(effectOn());
    EXPECT_TRUE(on(shift->toopbtn));
    EXPECT_TRUE(on(shift->boatsaver));
    EXPECT_FALSE(frozen());  // the ship sails again
}

TEST_F(Modes, AfterTheHandOverTheShipCameraStaysAway) {
    // The hub sets this at the hand-over. Ship mode then still brings back cam, but camer stays
    // off.
    gm().cars = 1;
    shift->toop1();
    shift->ship1();
    EXPECT_FALSE(on(shift->camer));
    EXPECT_TRUE(on(shift->cam));
}

// Ship mode lets go of the cannon's freeze only: the hub's end of the ship's
// part, or a ship the scene holds still, stays frozen.
TEST_F(Modes, ShipModeReleasesOnlyTheCannonsFreeze) {
    struct Case {
        const char* what;
        bool heldByScene;
        bool hubEndsPart;  // toopcontrol while the cannon is worked
        bool freeAfter;
    };
    const Case cases[] = {
        {"cannon and back", false, false, true},
        {"the part ended in cannon mode", false, true, false},
        {"a ship the scene holds", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Set before toop1, so the cannon finds the ship already held and ship1 has no freeze of
        // its own to release.
        ship->getComponent<eng::Rigidbody>()->isKinematic = c.heldByScene;
        shift->toop1();
        // The hub freezes a ship that the cannon has already frozen. The rigidbody's flag is true
        // before and after, so the flag alone cannot tell ship1 whose freeze it is.
        if (c.hubEndsPart) hub->toopcontrol();
        shift->ship1();
        EXPECT_EQ(frozen(), !c.freeAfter);
        shift->ship1();  // a second press changes nothing
        EXPECT_EQ(frozen(), !c.freeAfter);
    }
}

TEST_F(Modes, ButtonsWithNothingFilledInOnlySwitchTheCode) {
    auto* bare = w->createObject("Bare")->addComponent<game::controlshift>();
    bare->toop1();
    EXPECT_EQ(gm().i, 2);
    bare->ship1();
    EXPECT_EQ(gm().i, 1);
}

// ---------------------------------------------------------------- throttle lever

struct Throttle : Modes {
    game::shipconrols* keeper = nullptr;
    void SetUp() override {
        Modes::SetUp();
        // Kept inactive until slid and the binding are set; activation then writes 0.35 over the
        // 0.6 from Modes.
        eng::GameObject* g = w->createObject("Keeper", nullptr, false);
        keeper = g->addComponent<game::shipconrols>();
        keeper->slid = lever->gameObject();
        // As the scene binds it: every change of the lever runs the keeper.
        lever->onValueChanged.bindings.push_back({g, "Forwad", {}});
        g->setActive(true);
    }
};

TEST_F(Throttle, StartsAtAThirdAndStaysWithinItsRange) {
    EXPECT_FLOAT_EQ(lever->value(), 0.35f);
    struct Case {
        float dragged, kept;
    };
    for (Case c : {Case{0.05f, 0.1f}, Case{0.1f, 0.1f}, Case{0.11f, 0.11f}, Case{0.5f, 0.5f}, Case{0.74f, 0.74f},
                   Case{0.75f, 0.75f}, Case{0.9f, 0.75f}, Case{1.0f, 0.75f}, Case{0.0f, 0.1f}}) {
        SCOPED_TRACE(c.dragged);
        // Setting the value fires the binding, and Forwad corrects the lever within the same call:
        // 0.9 comes back as 0.75 and 0.05 as 0.1 without a frame in between.
        lever->setValue(c.dragged);
        EXPECT_FLOAT_EQ(lever->value(), c.kept);
    }
}

TEST_F(Throttle, TheKeptValueIsWhatTheShipIsDrivenBy) {
    lever->gameObject()->addComponent<eng::AxisSlider>();
    // The lever also feeds the axis, which must end on the corrected value: 0.95 dragged gives
    // 0.75, not 0.95.
    lever->setValue(0.95f);
    EXPECT_FLOAT_EQ(w->service<eng::Input>().getAxis("Throttle"), 0.75f);
    lever->setValue(0.02f);
    EXPECT_FLOAT_EQ(w->service<eng::Input>().getAxis("Throttle"), 0.1f);
    // 0.35 lies between the bounds 0.1 and 0.75, so the keeper lets toop1's write through
    // unchanged.
    shift->toop1();  // the cannon idles the ship
    EXPECT_FLOAT_EQ(w->service<eng::Input>().getAxis("Throttle"), 0.35f);
}

TEST_F(Throttle, WithoutALeverTheKeeperDoesNothing) {
    keeper->slid = nullptr;
    keeper->Forwad();
    EXPECT_FLOAT_EQ(lever->value(), 0.35f);
}

}  // namespace
