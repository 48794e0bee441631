// Level 6 of the gameplay scene as the pickup-and-delivery level: the trigger
// under the truck and the six items, zones and delivered crates it is wired to.
#include <string>

#include "engine/physics/Collider.h"
#include "game/levelflow/GameplayFixture.h"
#include "game/missions/delivery/pickitem.h"
#include "game/missions/props/GateOpen.h"

namespace {

struct DeliveryScene : levelflow_test::Gameplay {
    // The found object is used unchecked, so the scene has to contain PickupTrigger; a missing
    // component shows up as null and is asserted by the caller.
    game::pickitem* pickup() { return obj("PickupTrigger")->getComponent<game::pickitem>(); }
};

TEST_F(DeliveryScene, OnlyLevel6SwitchesThePickupTriggerOn) {
    // Levels 4, 5, 7 and 14 have rows in the pickup table as well, so a trigger left on there
    // could start deliveries in them.
    for (int level : {4, 5, 6, 7, 14}) {
        SCOPED_TRACE(level);
        load(level);
        frame();
        EXPECT_EQ(obj("PickupTrigger")->activeInHierarchy(), level == 6);
    }
}

TEST_F(DeliveryScene, ItemsZonesAndCratesSitWhereTheLevel6RowsLookForThem) {
    load(6);
    frame();
    game::pickitem* p = pickup();
    ASSERT_NE(p, nullptr);
    eng::GameObject* trigger = obj("PickupTrigger");
    ASSERT_NE(trigger->getComponent<eng::Collider>(), nullptr);
    EXPECT_TRUE(trigger->getComponent<eng::Collider>()->isTrigger);
    EXPECT_EQ(trigger->transform().parent()->gameObject()->name(), "Vehicle2");
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k + 1);
        // The level 6 rows start at obj[8], stops[11] and activ[8]. For k = 2 that is L3 at
        // obj[10], its zone Ld3 at stops[13] and its delivered crate at activ[10].
        eng::GameObject* item = p->obj.at(8 + k);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name(), "L" + n);
        EXPECT_TRUE(item->compareTag("Collect"));
        EXPECT_TRUE(item->activeSelf());
        eng::GameObject* zone = p->stops.at(11 + k);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->name(), "Ld" + n);
        EXPECT_TRUE(zone->compareTag("Drop"));
        EXPECT_FALSE(zone->activeSelf());  // off until its item is picked up
        ASSERT_NE(p->activ.at(8 + k), nullptr);
        EXPECT_FALSE(p->activ.at(8 + k)->activeSelf());
    }
    // Six items need just three carried objects: L1 uses obj1[8], L2 to L5 share obj1[9] and L6
    // uses obj1[10].
    for (int k = 8; k <= 10; ++k) {
        ASSERT_NE(p->obj1.at(k), nullptr) << k;
        EXPECT_FALSE(p->obj1.at(k)->activeSelf()) << k;
    }
    // Winning level 6 switches this group off, so the scene has to supply it.
    ASSERT_NE(p->controls.at(4), nullptr);
    auto* gate = trigger->getComponent<game::GateOpen>();
    ASSERT_NE(gate, nullptr);
    EXPECT_NE(gate->gateobj.at(2), nullptr);
}

}  // namespace
