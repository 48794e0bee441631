// The level controller switches the truck's pointer script on by its type name
// when the level 8 cut-scene ends; from then on it points at the next target.
#include <gtest/gtest.h>

#include "game/missions/arrows/ArrowHandler.h"
#include "support/VehicleEndFixture.h"

namespace {

using ArrowHandover = levelflow_test::VehicleEnd;

TEST_F(ArrowHandover, LevelEightCutSceneEndSwitchesTheTrucksPointerOn) {
    gm().i_CurrentLevel = 8;
    gm().i = 1;
    gm().i_GameMode = 1;
    eng::GameObject* truck = w->createObject("Model_Truck");
    auto* handler = truck->addComponent<game::ArrowHandler>();
    handler->setEnabled(false);
    handler->arrow = w->createObject("TruckArrow");
    eng::GameObject* pointer = w->createObject("1");
    eng::GameObject* target = w->createObject("Collider81");
    target->transform().setLocalPosition({30, 0, 40});

    gc().ShowAnimation();
    step(3.9f);
    EXPECT_FALSE(handler->enabled());
    step(0.2f);
    ASSERT_TRUE(handler->enabled());
    EXPECT_EQ(gm().i, 2);  // the controller's next stage of level 8
    step(0.05f);
    const eng::Vec3 d = glm::normalize(target->transform().position() - pointer->transform().position());
    EXPECT_GT(glm::dot(pointer->transform().forward(), d), 0.9999f);
}

}  // namespace
