#include "support/VehicleEndFixture.h"
#include "game/state/GameManager.h"
#include "game/vehicles/cart/joint.h"
#include "game/vehicles/cart/jointed.h"
#include "game/vehicles/controls/controloff.h"

namespace {

// The quad bike ("Player" of the bare gameplay world) with the hitch script,
// under a parent that places the hitched pose, the two carts, the hitch button
// and the controls switch-off on "GamePlay".
struct Hitch : levelflow_test::VehicleEnd {
    game::joint* hitch = nullptr;
    eng::GameObject* button = nullptr;

    void SetUp() override {
        VehicleEnd::SetUp();
        auto* off = w->find("GamePlay")->addComponent<game::controloff>();
        off->controls = groups(4);
        player->addComponent<eng::BoxCollider>()->size = {1.2f, 1, 2};
        eng::GameObject* yard = w->createObject("Yard");
        yard->transform().setPosition({-1280, -700, 380});
        player->setParent(yard, false);
        hitch = player->addComponent<game::joint>();
        button = w->createObject("HitchBtn", nullptr, false);
        hitch->jointbtn = button;
        hitch->cart = w->createObject("Cart");
        hitch->cart1 = w->createObject("HitchedCart", nullptr, false);
        hitch->quadbike = player;
        step(levelflow_test::kStep);
    }
    eng::GameObject* spot(const char* tag, eng::Vec3 at) {
        eng::Collider& c = thing(tag, tag);
        c.isTrigger = true;
        c.gameObject()->transform().setPosition(at);
        return c.gameObject();
    }
};

TEST_F(Hitch, TheButtonIsOfferedAtTheSpotUntilAnyTriggerIsLeft) {
    const eng::Vec3 here = player->transform().position();
    eng::GameObject* marker = spot("Marker", here);
    step(0.1f);
    EXPECT_FALSE(button->activeSelf());
    eng::GameObject* joint = spot("Joint", here);
    step(0.1f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(gm().point, 2);
    w->destroy(marker);  // leaving another trigger ends the offer too
    step(0.1f);
    EXPECT_TRUE(button->activeSelf());  // destroying is no exit
    marker = spot("Marker2", here);
    step(0.1f);
    marker->transform().setPosition(here + eng::Vec3(0, 50, 0));
    step(0.1f);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(gm().point, 0);
    (void)joint;
}

TEST_F(Hitch, HitchingPlacesTheBikeSwapsTheCartsAndWins) {
    hitch->joing();
    const eng::Transform& t = player->transform();
    EXPECT_EQ(t.localPosition(), eng::Vec3(1287.567f, 703.8f, -385.447f));
    EXPECT_EQ(t.localEulerAngles(), eng::Vec3(0, 178.8f, 0));
    EXPECT_EQ(gm().point, 2);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(hitch->cart->activeSelf());
    EXPECT_TRUE(hitch->cart1->activeSelf());
    EXPECT_TRUE(gm().gamewin);
    EXPECT_FALSE(hudOn());
    EXPECT_FALSE(gm().b_IsTimeEnable);
    step(0.2f);
    EXPECT_FALSE(anyDialog());
    step(0.1f);  // the guard 0.25 s after the switch-off
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
}

TEST_F(Hitch, HitchingDuringThePauseSwapsTheCartsAtOnce) {
    gm().pause = true;
    hitch->joing();
    EXPECT_FALSE(hitch->cart->activeSelf());
    EXPECT_TRUE(hitch->cart1->activeSelf());
    EXPECT_TRUE(gm().gamewin);
    step(0.3f);
    EXPECT_EQ(gm().check1, 2);  // the win waits for the resume
}

TEST_F(Hitch, WithoutTheSwitchOffOrObjectsOnlyThePoseAndCounterChange) {
    w->destroy(w->find("GamePlay")->getComponent<game::controloff>());
    auto* bare = w->createObject("Bare")->addComponent<game::joint>();
    step(levelflow_test::kStep);
    bare->joing();
    EXPECT_EQ(gm().point, 2);
    EXPECT_FALSE(gm().gamewin);
}

// ---------------------------------------------------------------- hitched drive

struct HitchedDrive : levelflow_test::VehicleEnd {
    game::jointed* drive = nullptr;
    eng::GameObject* zone = nullptr;

    void SetUp() override {
        VehicleEnd::SetUp();
        player->addComponent<eng::BoxCollider>()->size = {1.2f, 1, 2};
        drive = player->addComponent<game::jointed>();
        drive->player = player;
        drive->indicate = w->createObject("Indicator");
        drive->cam1 = w->createObject("Cam1");
        drive->plane = w->createObject("Plane");
        drive->plan1 = w->createObject("Plane1", nullptr, false);
        eng::Collider& c = thing("JointZone", "joint");
        c.isTrigger = true;
        zone = c.gameObject();
        drive->coll = zone;
        drive->brake = w->createObject("Brake");
        drive->brake1 = w->createObject("Brake1");
        drive->map = w->createObject("Map", nullptr, false);
        drive->mapioc = w->createObject("MapIcon", nullptr, false);
    }
    bool kinematic() const { return player->getComponent<eng::Rigidbody>()->isKinematic; }
};

TEST_F(HitchedDrive, TheJointTriggerSwitchesOverAndFreesTheVehicleASecondAfterItGoes) {
    step(levelflow_test::kStep * 2);
    EXPECT_EQ(gm().i, 3);
    EXPECT_TRUE(kinematic());
    EXPECT_FALSE(drive->indicate->activeSelf());
    EXPECT_FALSE(drive->cam1->activeSelf());
    EXPECT_FALSE(drive->plane->activeSelf());
    EXPECT_TRUE(drive->plan1->activeSelf());
    EXPECT_FALSE(zone->activeSelf());  // the trigger itself: the stay ends after one step
    EXPECT_EQ(scaleOf(drive->brake), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(drive->brake1), 0.8f);
    EXPECT_FALSE(drive->map->activeSelf());
    step(0.9f);
    EXPECT_TRUE(kinematic());
    step(0.2f);
    EXPECT_FALSE(kinematic());
    EXPECT_TRUE(drive->map->activeSelf());
    EXPECT_TRUE(drive->mapioc->activeSelf());
}

TEST_F(HitchedDrive, StayingInTheTriggerHoldsTheVehicleUntilTheFirstRelease) {
    drive->coll = nullptr;  // the trigger stays
    // Held from the first step until the first release a second later.
    step(levelflow_test::kStep * 2);
    for (float t = 0.0f; t < 0.9f; t += levelflow_test::kStep) {
        step(levelflow_test::kStep);
        ASSERT_TRUE(kinematic()) << t;
    }
    // From then on the release of each step comes a second after it, while the
    // next step holds it again: free only between a release and the next step.
    gm().i = 1;
    w->frame(0.02f);
    EXPECT_EQ(gm().i, 3);
}

TEST_F(HitchedDrive, OtherTriggersChangeNothing) {
    zone->setTag("Joint");
    step(0.5f);
    EXPECT_FALSE(kinematic());
    EXPECT_EQ(gm().i, 1);
    EXPECT_TRUE(drive->plane->activeSelf());
}

}  // namespace
