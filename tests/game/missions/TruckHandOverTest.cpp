// The hand-overs between the pickup phase, the forklift's cargo trigger and
// the truck stages, played through the physics step: level 4 from the first
// item to the level-complete dialog, and level 6's truck stages around a
// cargo stage.
#include <string>

#include "engine/packages/vehicles/CarSettings.h"
#include "game/vehicles/machines/load.h"
#include "support/TruckDeliveryFixture.h"

namespace {

using missions_test::kStep;
using missions_test::TruckStages;

// A forklift level: the stage script and the cargo trigger on "Player"
// (kinematic, moved by hand), the pickup trigger under it, and items "I1".."I5"
// and their zones "C1".."C5" as trigger objects in a row.
struct ForkliftLevel : TruckStages {
    game::pickitem* pick = nullptr;
    eng::GameObject* pickup = nullptr;
    game::load* cargo = nullptr;
    eng::RefList<eng::GameObject> items, zones, delivered, forkliftControls;

    static eng::Vec3 itemAt(int k) { return {30.0f * static_cast<float>(k), 0.0f, 0.0f}; }
    static eng::Vec3 zoneAt(int k) { return {30.0f * static_cast<float>(k), 0.0f, 30.0f}; }

    void buildLevel4() {
        build(4);
        body().isKinematic = true;
        playerBox();
        player->transform().setPosition({-100, 0, -100});
        pickup = w->createObject("PickupTrigger", player);
        auto* box = pickup->addComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {3, 2, 5};
        pick = pickup->addComponent<game::pickitem>();
        for (int k = 0; k < 5; ++k) {
            items.push_back(triggerAt("I" + std::to_string(k + 1), "Collect", itemAt(k)));
            eng::GameObject* z = triggerAt("C" + std::to_string(k + 1), "Drop", zoneAt(k));
            z->setActive(false);
            zones.push_back(z);
        }
        // Zones 5 to 7 of the pickup script are the forklift phase's markers.
        for (int k = 5; k < 8; ++k) zones.push_back(objects("marker" + std::to_string(k) + "_", 1, k == 5).at(0));
        pick->obj = items;
        pick->obj1 = objects("carried", 5);
        pick->stops = zones;
        delivered = objects("delivered", 5);
        pick->activ = delivered;
        forkliftControls = objects("fc", 14, true);
        pick->controls = forkliftControls;
        pick->fadeImg = win->fadeImg;  // one fade image on the screen
        cargo = player->addComponent<game::load>();
        cargo->loads = objects("cargo", 4, true);
        w->frame(kStep);
    }
    void driveTo(eng::Vec3 at) {
        player->transform().setPosition(at);
        step(0.1f);
    }
};

TEST_F(ForkliftLevel, Level4FromTheFirstItemToTheLevelEnd) {
    buildLevel4();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        driveTo(itemAt(k));
        EXPECT_FALSE(items.at(k)->activeSelf());
        EXPECT_TRUE(zones.at(k)->activeSelf());
        driveTo(zoneAt(k));
        EXPECT_FALSE(zones.at(k)->activeSelf());
        EXPECT_TRUE(delivered.at(k)->activeSelf());
    }
    EXPECT_EQ(pick->i, 5);
    // The fifth delivery fades into the forklift phase.
    stepUntilOff(win->fadeImg);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_EQ(gm().i, 1);
    EXPECT_TRUE(forkliftControls.at(5)->activeSelf());
    EXPECT_TRUE(forkliftControls.at(10)->activeSelf());
    EXPECT_FALSE(zones.at(5)->activeSelf());
    EXPECT_TRUE(zones.at(6)->activeSelf());
    EXPECT_FALSE(gm().gamewin);

    // The forklift pose, then a cargo stage hands back to the truck stages.
    win->hide1();
    EXPECT_EQ(gm().i, 2);
    EXPECT_EQ(scaleOf(controls[0]), 0.0f);
    gm().up = true;
    eng::Collider& crate = thing("Crate", "Untagged");
    cargo->onTriggerStay(crate);
    EXPECT_TRUE(cargo->check);
    EXPECT_FLOAT_EQ(scaleOf(controls[0]), 1.25f);
    EXPECT_TRUE(win->map->activeSelf());
    EXPECT_EQ(gm().count, 1);  // level 4 brings back only the controls

    // Driving on into the last stage wins half a second later.
    triggerAt("4complete", "MissionCollider", {0, 0, 200});
    driveTo({0, 0, 200});
    EXPECT_TRUE(gm().gamewin);
    EXPECT_TRUE(stopped());
    step(0.5f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
}

// A pause during the last delivery holds the fade until a later stay.
TEST_F(ForkliftLevel, PausedFifthDeliveryFadesOnTheNextStay) {
    buildLevel4();
    pick->i = 4;
    pick->check = true;
    zones.at(4)->setActive(true);
    gm().pause = true;
    driveTo(zoneAt(4));
    EXPECT_EQ(pick->i, 5);
    EXPECT_FALSE(win->fadeImg->activeSelf());
    gm().pause = false;
    // Standing in an item's place keeps a contact going.
    items.at(0)->setActive(true);
    pick->check = true;
    driveTo(itemAt(0));
    EXPECT_TRUE(win->fadeImg->activeSelf());
}

TEST_F(TruckStages, Level6CargoStageHandsBackAndTheNextStageEndsTheLevel) {
    build(6);
    auto* cargo = player->addComponent<game::load>();
    cargo->loads = objects("cargo", 4, true);
    stops.at(8)->setActive(true);

    enter("6complete");
    finishFade();
    EXPECT_TRUE(player->activeSelf());  // level 6 keeps its vehicle
    EXPECT_FALSE(win->isInvoking("wait"));
    win->hide1();
    EXPECT_TRUE(win->liftcontrol->activeSelf());

    gm().up = true;
    eng::Collider& crate = thing("Crate", "Untagged");
    cargo->onTriggerStay(crate);
    EXPECT_EQ(gm().count, 2);
    EXPECT_FALSE(stops.at(8)->activeSelf());
    EXPECT_TRUE(stops.at(13)->activeSelf());
    EXPECT_TRUE(stops.at(14)->activeSelf());
    EXPECT_FALSE(stopped());
    EXPECT_FLOAT_EQ(player->transform().localPosition().y, -4.24f);

    enter("61complete");
    EXPECT_TRUE(gm().gamewin);
    finishFade();
    step(0.9f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

}  // namespace
