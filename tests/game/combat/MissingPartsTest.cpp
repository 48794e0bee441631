// Scenes that leave lists short or references empty: the steps that need them are skipped.
#include "ArmedFixture.h"
#include "game/combat/aiweaponsystem.h"
#include "game/combat/misspart.h"
#include "game/combat/remainshoot.h"

namespace combat_test {
namespace {

using MissingParts = Armed;

TEST_F(MissingParts, ShortListsAndEmptyReferencesAreSkipped) {
    win->controls.resize(2);
    collect->missile.clear();
    collect->fire.resize(1);
    collect->health.clear();
    collect->shoottext = nullptr;
    collect->missiletext = nullptr;
    collect->shootbtn = nullptr;
    collect->filling = nullptr;
    gun->projectile = nullptr;
    gun->spawnProjectilePosition2 = nullptr;
    gun->toop = nullptr;
    w->createObject("Counter")->addComponent<game::remainshoot>();
    spawner->projet.resize(1);

    // Every draw of the pickup cycle, the low-health pickup and both kinds of shot.
    for (double d : {0.1, 0.1, 0.5, 0.5, 0.9, 0.9, 0.1, 0.9}) w->random().script({d});
    step(100.0f);
    gm().shoot = 2;
    gm().missile = 2;
    gun->shoot();
    gun->SpawnProjectile1();
    EXPECT_EQ(gm().shoot, 0);  // the press is used up though nothing flies
    EXPECT_EQ(gm().missile, 1);
    // The spawner with one template: other draws make nothing.
    gm().totalenemy = 3;
    w->random().script({0.9});
    step(11.0f);
    // The loss without a camera to follow the wreck.
    w->destroy(w->find("CarCamera"));
    frame();
    playerBar().fillAmount = 0.0f;
    gm().carsno = 0;
    step(1.0f);
    EXPECT_TRUE(gm().gameover);
}

TEST_F(MissingParts, WithoutItsResourcesAKillOrAFallStillTakesTheCarOut) {
    eng::WorldConfig config;
    config.dataDir = "/nonexistent";
    config.prefsPath = ":memory:";
    auto bare = std::make_unique<eng::World>(config);
    eng::GameObject* e = bare->createObject("Lone");
    e->setTag("Enemy2");
    e->addComponent<game::aicount>();
    eng::GameObject* road = bare->createObject("Road");
    road->setTag("road");
    e->getComponent<game::aicount>()->onTriggerEnter(*road->addComponent<eng::BoxCollider>());
    EXPECT_TRUE(e->isDestroyRequested());
    EXPECT_EQ(gm().totalenemy, 3);
    // A launcher without its rocket or its muzzle launches nothing.
    eng::GameObject* l = bare->createObject("Launcher");
    auto* ai = l->addComponent<game::aiweaponsystem>();
    ai->wait();
    EXPECT_FALSE(ai->proj1);
    EXPECT_TRUE(gm().enemymissile);
    bare->frame(kFrame);
}

}  // namespace
}  // namespace combat_test
