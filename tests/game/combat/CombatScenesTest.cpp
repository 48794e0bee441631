// The ramming arena (level 12) and the ship battle (level 7) as the gameplay scene carries them.
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
#include "game/combat/CannonFire.h"
#include "game/combat/enemyhealth.h"
#include "game/combat/moveup.h"
#include "game/combat/shiphealth.h"
#include "game/combat/toopcontrol.h"
#include "game/levelflow/GameplayFixture.h"

namespace {

struct CombatScenes : levelflow_test::Gameplay {
    bool on(const char* name) const { return obj(name)->activeInHierarchy(); }
    // Below the battle's root, or below the ship levels' root for the battle's ship side.
    eng::GameObject* battle(const char* path, const char* root = "ShipBattle") const {
        eng::GameObject* g = obj(root)->childByName(path);
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    static bool kinematic(const eng::GameObject* g) { return g->getComponent<eng::Rigidbody>()->isKinematic; }
    void click(eng::GameObject* button) {
        auto& p = w->service<eng::Pointers>();
        p.press(button);
        frame();
        p.release();
        frame();
    }
};

TEST_F(CombatScenes, OnlyTheirOwnLevelsShowTheArenaAndTheBattle) {
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE(level);
        load(level);
        frame();
        EXPECT_EQ(on("RammingArena"), level == 12);
        EXPECT_EQ(on("ShipBattle"), level == 7);
        EXPECT_EQ(on("ShipLevels"), level == 7);  // the battle sails the ship levels' one ship
    }
}

TEST_F(CombatScenes, TheArenaIsWiredForLevelTwelveAndLetsItsCarsGoAfterTheIntro) {
    load(12);
    frame();
    EXPECT_FALSE(on("Vehicle1"));
    eng::GameObject* car = obj("ArenaCar");
    auto* health = car->getComponent<game::enemyhealth>();
    ASSERT_NE(health, nullptr);
    EXPECT_GT(health->carspeed, 40.0f);
    // Level 12's five enemies sit in arena slots 19 to 23.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const int slot = 18 + k;
        EXPECT_NE(health->barfilling.at(slot), nullptr);
        EXPECT_NE(health->fire.at(slot), nullptr);
        ASSERT_NE(health->cars.at(slot - 1), nullptr);
        EXPECT_EQ(health->cars.at(slot - 1)->tag(), "enemy" + std::to_string(k));
    }
    ASSERT_NE(health->winpoint->getComponent<game::moveup>(), nullptr);
    EXPECT_TRUE(kinematic(car));
    EXPECT_TRUE(on("CutSceneCam"));
    step(5.2f);
    EXPECT_FALSE(on("CutSceneCam"));
    EXPECT_FALSE(kinematic(car));
    for (const char* enemy : {"EnemyCar1", "EnemyCar2", "EnemyCar3", "EnemyCar4", "EnemyCar5"})
        EXPECT_FALSE(kinematic(obj(enemy))) << enemy;
    EXPECT_NEAR(obj("WinFlag")->transform().localPosition().y, 15.68f, 1e-3f);
}

TEST_F(CombatScenes, AnEnemyDrivenIntoTheRamZoneLosesHalfItsBar) {
    load(12);
    step(5.2f);
    eng::GameObject* enemy = obj("EnemyCar1");
    eng::GameObject* car = obj("ArenaCar");
    // The enemy is put into the zone ahead of the car's nose, clear of its body.
    enemy->getComponent<eng::Rigidbody>()->isKinematic = true;
    enemy->transform().setPosition(car->transform().position() + eng::Vec3(0, 0, 8.0f));
    step(0.2f);
    auto* health = car->getComponent<game::enemyhealth>();
    // Level 12 at the scene's car speed (above 40): half a bar per ram.
    EXPECT_NEAR(health->barfilling.at(19)->fillAmount, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(health->barfilling.at(20)->fillAmount, 1.0f);
}

TEST_F(CombatScenes, TheCannonOfLevelSevenSinksShipOneWithThreeShots) {
    load(7);
    frame();
    ASSERT_TRUE(on("passangership1"));
    auto* one = obj("passangership1")->getComponent<game::shiphealth>();
    auto* two = obj("passangership2")->getComponent<game::shiphealth>();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // The cannonball calls fixed objects: both components must hold the same lists.
    for (int k : {0, 1}) {
        EXPECT_EQ(one->fires.at(k), two->fires.at(k));
        EXPECT_EQ(one->arr.at(k), two->arr.at(k));
    }
    EXPECT_EQ(one->one, two->one);
    EXPECT_EQ(one->two, two->two);
    auto* fire = obj("ShipBattle")->getComponent<game::CannonFire>();
    ASSERT_NE(fire, nullptr);
    fire->Fire();  // ship mode: the cannon stays quiet
    click(battle("ShipHud/CannonBtn", "ShipLevels"));
    ASSERT_EQ(gm().i, 2);
    for (int shot = 1; shot <= 3; ++shot) {
        SCOPED_TRACE(shot);
        click(battle("CannonPanel/CannonFireBtn"));
        step(2.0f);
    }
    step(1.0f);  // the end of the ship
    EXPECT_FLOAT_EQ(one->bar->fillAmount, 0.0f);
    EXPECT_EQ(gm().enemy, 1);
    EXPECT_FLOAT_EQ(two->bar->fillAmount, 1.0f);
    EXPECT_FALSE(obj("passangership1")->childByName("Body")->activeSelf());
    EXPECT_TRUE(obj("passangership1")->childByName("Fire")->activeSelf());
}

TEST_F(CombatScenes, TheBattlesWinHidesAndFreezesTheShipTheHubKnows) {
    load(7);
    frame();
    auto* one = obj("passangership1")->getComponent<game::shiphealth>();
    ASSERT_NE(one, nullptr);
    eng::GameObject* ship = battle("PlayerShip", "ShipLevels");
    ASSERT_TRUE(ship->activeInHierarchy());
    // Both targets down: the battle hands the end of the ship's part to the hub on "GamePlay".
    gm().enemy = 2;
    one->wait1();
    EXPECT_TRUE(gm().gamewin);
    EXPECT_TRUE(kinematic(ship));
    for (const char* group : {"ShipCanvas/SteerLeft", "ShipCanvas/SteerRight", "ShipCanvas/Heading", "ShipCanvas/Throttle"})
        EXPECT_EQ(battle(group, "ShipLevels")->transform().localScale().x, 0.0f) << group;
    step(1.0f);
    EXPECT_TRUE(w->log().contains("LevelCompleteDialog shown"));
}

TEST_F(CombatScenes, TheCannonButtonsWorkTheBarrel) {
    load(7);
    frame();
    click(battle("ShipHud/CannonBtn", "ShipLevels"));
    auto& p = w->service<eng::Pointers>();
    p.press(battle("CannonPanel/BarrelUpBtn"));
    step(1.0f);
    p.release();
    frame();
    EXPECT_NEAR(battle("PlayerShip/CannonMount/Cannon", "ShipLevels")->transform().localEulerAngles().x, -15.0f, 0.5f);
    EXPECT_FALSE(gm().up);
}

}  // namespace
