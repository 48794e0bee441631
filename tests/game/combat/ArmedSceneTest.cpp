// The armed car combat as the shipped gameplay scene holds it (level 14).
#include <gtest/gtest.h>

#include <cmath>

#include "../levelflow/GameplayFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/combat/EnemHealth.h"
#include "game/combat/ShootFromMouse.h"
#include "game/combat/addenemy.h"
#include "game/combat/aicount.h"
#include "game/combat/aiweaponsystem.h"
#include "game/combat/playerwin.h"
#include "game/combat/playheal.h"
#include "game/combat/remainshoot.h"
#include "game/combat/weaponcollect.h"

namespace combat_test {
namespace {

// Works on the real gameplay scene instead of a hand-built arena. startLevel() goes further than
// load(): it presses OK and runs one frame, so checks see the level in play. A test that needs
// only the resources can stop at load().
struct ArmedScene : levelflow_test::Gameplay {
    eng::GameObject* car() const { return obj("Vehicle2"); }
    void startLevel(int level) {
        load(level);
        gc().okbtn();
        frame();
    }
};

TEST_F(ArmedScene, LevelFourteenHasTheArmedArenaWired) {
    gm().carsno = 1;  // as the selection (or --vehicle 1) leaves it: levels past the tenth keep it
    startLevel(14);
    EXPECT_TRUE(obj("ArmedCombat")->activeInHierarchy());
    EXPECT_TRUE(obj("CombatHud")->activeInHierarchy());
    eng::GameObject* c = car();
    ASSERT_TRUE(c->activeInHierarchy());
    EXPECT_TRUE(c->compareTag("Player"));
    EXPECT_EQ(gm().carsno, 1);  // the wreck of this car is "Player2"
    ASSERT_NE(c->getComponent<game::playerwin>(), nullptr);
    EXPECT_EQ(c->getComponent<game::playerwin>()->controls.size(), 9);
    // The size alone would also be right with nine empty slots, so each reference has to resolve
    // as well.
    for (const auto& g : c->getComponent<game::playerwin>()->controls) EXPECT_TRUE(g);
    EXPECT_NE(c->getComponent<game::EnemHealth>(), nullptr);
    auto* gun = c->getComponent<game::ShootFromMouse>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->projectile && gun->projectile1 && gun->weapon && gun->toop && gun->cam);
    EXPECT_TRUE(gun->spawnProjectilePosition && gun->spawnProjectilePosition1 && gun->spawnProjectilePosition2);
    EXPECT_TRUE(gun->projectile->compareTag("Bullet"));
    // "Missle" is the tag as the game spells it, and the hand-built arena's missile template
    // carries the same spelling. Correcting it in one place would break the match.
    EXPECT_TRUE(gun->projectile1->compareTag("Missle"));
    EXPECT_GT(gun->projectileVelocity, 0.0f);

    eng::GameObject* collector = c->childByName("Collector");
    ASSERT_NE(collector, nullptr);
    EXPECT_TRUE(collector->activeInHierarchy());
    EXPECT_TRUE(c->childByName("GunRange")->activeInHierarchy());
    EXPECT_TRUE(collector->compareTag("Collect"));
    auto* collect = collector->getComponent<game::weaponcollect>();
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->filling && collect->shootbtn && collect->missilebtn && collect->shoottext && collect->missiletext);
    EXPECT_EQ(collect->filling->gameObject()->name(), "PlayerFilling");
    const char* kinds[] = {"collectmissile", "collectbullet", "Playerhealth"};
    // In the same order as `kinds`, so index k pairs each list with the tag its three pickups must
    // carry.
    const eng::RefList<eng::GameObject>* lists[] = {&collect->missile, &collect->fire, &collect->health};
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 3; ++s) {
            ASSERT_TRUE(lists[k]->at(s)) << k << " " << s;
            EXPECT_TRUE(lists[k]->at(s)->compareTag(kinds[k]));
            // Checks the pickup's own switch, since an inactive parent would also make it look
            // hidden in the hierarchy while it was in fact ready to appear.
            EXPECT_FALSE(lists[k]->at(s)->activeSelf());
        }

    auto* spawner = obj("GamePlay")->getComponent<game::addenemy>();
    ASSERT_NE(spawner, nullptr);
    // Index k links a template slot to its tag here, and the same order is expected of the cars
    // already in play further down.
    const char* tags[] = {"Enemy", "Enemy1", "Enemy2", "Enemy3"};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(spawner->projet[k]) << k;
        EXPECT_TRUE(spawner->projet[k]->compareTag(tags[k]));
    }
    EXPECT_TRUE(spawner->position[0] && spawner->position[1]);
    EXPECT_NE(obj("ShootCount")->getComponent<game::remainshoot>()->shoot.get(), nullptr);
    // The counter must see the 0 that hides the gun button.
    EXPECT_FALSE(obj("ShootCount")->isChildOf(collect->shootbtn.get()));

    // Four cars in play, one of each tag, each with a full bar and a launcher.
    eng::GameObject* enemies = obj("ArmedCombat")->childByName("Enemies");
    // Must stop the test on a mismatch, because the loop below takes children 0 to 3 without
    // checking them.
    ASSERT_EQ(enemies->children().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        eng::GameObject* e = enemies->child(k);
        EXPECT_TRUE(e->compareTag(tags[k])) << e->name();
        EXPECT_NE(e->getComponent<game::playheal>(), nullptr);
        EXPECT_NE(e->getComponent<game::aicount>(), nullptr);
        // The bar is found by position, as the first child of "Canvas", so another element placed
        // before it in the scene would break this lookup.
        EXPECT_FLOAT_EQ(e->childByName("Canvas")->child(0)->getComponent<eng::Image>()->fillAmount, 1.0f);
        eng::GameObject* launcher = e->childByName("Launcher");
        ASSERT_NE(launcher, nullptr);
        EXPECT_NE(launcher->getComponent<game::aiweaponsystem>(), nullptr);
        EXPECT_NE(launcher->childByName("AiRocket"), nullptr);
    }
}

TEST_F(ArmedScene, ReplacementsAndTheCarsInPlayStayOnTheirFeet) {
    // Nothing the scene places within reach of a car's triggers may read as the road it falls onto.
    startLevel(14);
    auto* spawner = obj("GamePlay")->getComponent<game::addenemy>();
    for (int k = 0; k < 4; ++k) {
        // Scripts the next random draw to the middle of quarter k (0.125, 0.375, 0.625, 0.875), so
        // that each pass makes the car of slot k. The assertion on made[k] below confirms the
        // choice.
        w->random().script({(k + 0.5) / 4.0});
        spawner->addobj();
        // Time for the new car to drop and settle before its flag and height are read.
        step(3.0f);
        const eng::Ref<eng::GameObject> made[] = {spawner->pro, spawner->pro1, spawner->pro2, spawner->pro3};
        ASSERT_TRUE(made[k]) << k;
        EXPECT_FALSE(made[k]->getComponent<game::aicount>()->check) << k;
        // A car on its wheels rests near 0.8, so anything from about 0.5 to 1.1 passes, while one
        // that fell through the ground or stands on top of something does not.
        EXPECT_LT(std::fabs(made[k]->transform().position().y - 0.8f), 0.3f) << k;
        // Each car is taken away, with a frame for the removal to take effect, before the next is
        // made, so a replacement is judged without the earlier ones around it.
        w->destroy(made[k]);
        frame();
    }
    for (eng::GameObject* e : obj("ArmedCombat")->childByName("Enemies")->children())
        EXPECT_FALSE(e->getComponent<game::aicount>()->check) << e->name();
    // Cars removed by the test itself must not count as beaten: the total is still 4 and the tally
    // still 0 after four were made and destroyed.
    EXPECT_EQ(gm().totalenemy, 4);
    EXPECT_EQ(gm().enemy, 0);
}

TEST_F(ArmedScene, WrecksAndTheRocketAreResourcesWithParticlesOnTheFirstChild) {
    load(14);
    for (const char* name : {"car1", "car2", "car3", "car4", "Player1", "Player2", "Player3", "Player4", "Aimissile"}) {
        SCOPED_TRACE(name);
        auto t = w->loadResource(name);
        ASSERT_NE(t, nullptr);
        eng::GameObject* g = w->instantiate(*t, {0, 50, 0}, eng::Quat(1, 0, 0, 0));
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->child(0), nullptr);
        EXPECT_NE(g->child(0)->getComponent<eng::ParticleSystem>(), nullptr);
        // The rocket shares the particle rule with the wrecks but must also have a body and its
        // own tag, spelled "AiMissle".
        if (std::string(name) == "Aimissile") {
            EXPECT_TRUE(g->compareTag("AiMissle"));
            EXPECT_NE(g->getComponent<eng::Rigidbody>(), nullptr);
        }
        w->destroy(g);
    }
}

TEST_F(ArmedScene, OtherLevelsOfTheCarKeepTheCombatAway) {
    // Gives a level-end cue something to sound it; without it, an unchanged cue count would say
    // little.
    addSoundManager();
    for (int level : {1, 4, 6}) {
        SCOPED_TRACE(level);
        startLevel(level);
        // Read afresh for each level, so that cues from an earlier pass or from the start of this
        // one are left out of the comparison.
        const int before = cues();
        EXPECT_FALSE(obj("ArmedCombat")->activeInHierarchy());
        EXPECT_FALSE(obj("ShootCount")->activeInHierarchy());
        // The car of level 4 is the armed car of level 14: its triggers stay off here.
        EXPECT_FALSE(car()->childByName("GunRange")->activeInHierarchy());
        EXPECT_FALSE(car()->childByName("Collector")->activeInHierarchy());
        // Going from 2 to 0 is the change the bullet counter looks for in the armed level. Here
        // the counter is inactive, so the 20 seconds that follow must bring no level-end cue.
        gm().shoot = 2;  // even bullets from nowhere are no concern of this level
        step(1.0f);
        gm().shoot = 0;
        step(20.0f);
        EXPECT_EQ(cues(), before);
        EXPECT_EQ(gm().totalenemy, 4);
        // Copies made at run time are recognised by the "(Clone)" ending. Both ends of the name
        // must match, so objects the scene itself holds under a name such as "Player" do not trip
        // the check, while a wreck like "car1(Clone)" does.
        for (eng::GameObject* r : w->roots())
            for (const char* made : {"EnemyCar", "Bullet", "Missile", "Aimissile", "car", "Player"})
                EXPECT_FALSE(r->name().starts_with(made) && r->name().ends_with("(Clone)")) << r->name();
    }
}

}  // namespace
}  // namespace combat_test
