/*
 * Checks how rams, bullets, missiles and rockets drain the cars' fill bars, and when an empty bar
 * becomes a kill. A test places tagged enemies in the Armed fixture's world and reports contacts
 * through ram, strike or onCollisionEnter, or lets the physics do it. It then reads the bars, the
 * GameManager's counts and latches, and the wreck left behind. Kills leave their mark in that
 * shared state, so the loops over cases call build first to start each case afresh.
 */
#include "ArmedFixture.h"
#include "engine/render/ParticleSystem.h"

namespace combat_test {
namespace {

using Damage = Armed;

// The player is fast above 10 and an enemy above 5. Both fast costs the enemy 0.25 and the player
// 0.025; only the player fast costs the enemy 0.5; only the enemy fast costs the player 0.05;
// neither fast costs nothing. At 10.0 against 5.01 the player sits on the limit and so loses 0.05.
TEST_F(Damage, RamTableBySpeedsWithTheLimitsExclusive) {
    struct Case {
        float player, enemy;  // km/h
        float enemyBar, playerBar;
    };
    const Case cases[] = {
        {10.01f, 5.01f, 0.75f, 0.975f},
        {30.0f, 40.0f, 0.75f, 0.975f},
        {10.01f, 5.0f, 0.5f, 1.0f},
        {10.01f, 0.0f, 0.5f, 1.0f},
        {10.0f, 5.01f, 1.0f, 0.95f},
        {0.0f, 20.0f, 1.0f, 0.95f},
        {10.0f, 5.0f, 1.0f, 1.0f},
        {3.0f, 2.0f, 1.0f, 1.0f},
    };
    // The bars must come out the same whichever car is told of the contact first.
    for (bool playerFirst : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.player << " against " << c.enemy << (playerFirst ? "" : ", enemy first"));
            build(1);
            eng::GameObject* e = enemy("Enemy1", {0, 1, 10});
            setSpeed(car, c.player);
            setSpeed(e, c.enemy);
            ram(e, playerFirst);
            EXPECT_FLOAT_EQ(barOf(e).fillAmount, c.enemyBar);
            EXPECT_FLOAT_EQ(playerBar().fillAmount, c.playerBar);
        }
}

// The enemy is given no speed, so the ram takes 0.5 from a bar of 0.5 and leaves exactly 0. One
// kill and one wreck are expected in either order of the contact.
TEST_F(Damage, ARamThatEmptiesTheBarKillsOnce) {
    for (bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst);
        build(1);
        eng::GameObject* e = enemy("Enemy2", {3, 1, 10});
        // The turn and the place off the axis let the checks below tell a wreck that copies the
        // car from one left at its defaults.
        e->transform().setRotation(eng::eulerToQuat({0, 90, 0}));
        barOf(e).fillAmount = 0.5f;
        setSpeed(car, 30.0f);
        gm().playermissile = true;
        ram(e, playerFirst);
        EXPECT_EQ(gm().enemy, 1);
        EXPECT_EQ(gm().totalenemy, 3);
        // The numbers are shifted by one: the tag Enemy2 sets enemy3 and leaves a car3.
        EXPECT_TRUE(gm().enemy3);
        EXPECT_FALSE(gm().enemy1 || gm().enemy2 || gm().enemy4);
        EXPECT_FALSE(gm().playermissile);
        EXPECT_TRUE(e->isDestroyRequested());
        eng::GameObject* wreck = root("car3(Clone)");
        ASSERT_NE(wreck, nullptr);
        EXPECT_EQ(count("car3(Clone)"), 1);
        EXPECT_TRUE(wreck->child(0)->getComponent<eng::ParticleSystem>()->isPlaying());
        EXPECT_FLOAT_EQ(wreck->transform().position().x, 3.0f);
        EXPECT_NEAR(eng::angleBetween(wreck->transform().rotation(), eng::eulerToQuat({0, 90, 0})), 0.0f, 1e-3f);
        expectWreckMove(*wreck, 3.0f, 10.0f);
        // The two steps bracket the wreck's end: it is still there after 9.9 s and gone within the
        // next 0.2 s.
        step(9.9f);
        EXPECT_NE(root("car3(Clone)"), nullptr);
        step(0.2f);
        EXPECT_EQ(root("car3(Clone)"), nullptr);
    }
}

TEST_F(Damage, HitsThatEmptyABar) {
    struct Case {
        const char* tag;
        int hits;
    };
    for (Case c : {Case{"Missle", 1}, Case{"Bullet", 3}}) {
        SCOPED_TRACE(c.tag);
        build(1);
        eng::GameObject* e = enemy("Enemy", {0, 1, 10});
        // This strikes one time fewer than needed, so not at all for the missile. A bullet takes
        // 0.35: two leave 0.3, and the third must stop the bar at 0 and not at -0.05.
        for (int k = 1; k < c.hits; ++k) {
            eng::GameObject* p = strike(e, c.tag);
            EXPECT_TRUE(p->isDestroyRequested());
        }
        EXPECT_GT(barOf(e).fillAmount, 0.0f);
        EXPECT_EQ(gm().enemy, 0);
        strike(e, c.tag);
        EXPECT_FLOAT_EQ(barOf(e).fillAmount, 0.0f);
        EXPECT_EQ(gm().enemy, 1);  // killed by the hit that emptied it
        EXPECT_TRUE(e->isDestroyRequested());
    }
    // Rockets on the player: six leave a little, the seventh loses the level.
    build(1);
    // A rocket costs 0.15, so six leave about 0.1. The loss is looked for after a frame, not
    // straight after the strike.
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(strike(car, "AiMissle")->isDestroyRequested());
    EXPECT_GT(playerBar().fillAmount, 0.0f);
    frame();
    EXPECT_FALSE(gm().gameover);
    strike(car, "AiMissle");
    frame();
    EXPECT_TRUE(gm().gameover);
}

// The bar is emptied by hand and no speed is set, so the tag alone decides the outcome. The
// spelling counts: enemy1 in lower case is not Enemy1 and leaves all four enemies standing.
TEST_F(Damage, KillLatchByTagAndOnlyTheFourTagsExactly) {
    struct Case {
        const char* tag;
        const char* wreck;  // null: never killed
        bool game::GameManager::*latch;
    };
    const Case cases[] = {
        {"Enemy", "car1", &game::GameManager::enemy1},   {"Enemy1", "car2", &game::GameManager::enemy2},
        {"Enemy2", "car3", &game::GameManager::enemy3},  {"Enemy3", "car4", &game::GameManager::enemy4},
        {"enemy1", nullptr, nullptr},                    {"Enemy4", nullptr, nullptr},
        {"Player", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        build(1);
        eng::GameObject* e = enemy(c.tag, {0, 1, 10});
        barOf(e).fillAmount = 0.0f;
        health->onCollisionEnter(contactWith(e));
        if (c.wreck) {
            EXPECT_TRUE(gm().*c.latch);
            EXPECT_EQ(gm().enemy, 1);
            EXPECT_EQ(count(std::string(c.wreck) + "(Clone)"), 1);
            EXPECT_TRUE(e->isDestroyRequested());
        } else {
            EXPECT_EQ(gm().enemy, 0);
            EXPECT_EQ(gm().totalenemy, 4);
            EXPECT_FALSE(e->isDestroyRequested());
        }
    }
}

// The bar is empty, but with the child renamed there is no Canvas to find it under. Neither the
// player's handler nor the enemy's own may count a kill then.
TEST_F(Damage, NoCanvasNoKill) {
    eng::GameObject* e = enemy("Enemy", {0, 1, 10});
    barOf(e).fillAmount = 0.0f;
    e->childByName("Canvas")->setName("Hud");
    health->onCollisionEnter(contactWith(e));
    e->getComponent<game::playheal>()->onCollisionEnter(contactWith(car));
    EXPECT_EQ(gm().enemy, 0);
    EXPECT_FALSE(e->isDestroyRequested());
}

// Both bars start empty, so nothing but the latch keeps the second car alive. The frame after the
// first kill lets playerwin see the latch; 1.5 s later it still blocks, and at 2.1 s it has
// cleared.
TEST_F(Damage, ASecondCarOfTheSameTagWaitsForTheLatchToClear) {
    eng::GameObject* first = enemy("Enemy", {0, 1, 10}, "First");
    eng::GameObject* second = enemy("Enemy", {10, 1, 10}, "Second");
    barOf(first).fillAmount = 0.0f;
    barOf(second).fillAmount = 0.0f;
    strike(first, "Bullet");
    frame();
    strike(second, "Bullet");
    EXPECT_EQ(gm().enemy, 1);
    EXPECT_FALSE(second->isDestroyRequested());
    step(1.5f);
    strike(second, "Bullet");
    EXPECT_FALSE(second->isDestroyRequested());
    step(0.6f);  // the latch is cleared 2 s after playerwin saw it
    EXPECT_FALSE(gm().enemy1);
    strike(second, "Bullet");
    EXPECT_TRUE(second->isDestroyRequested());
    EXPECT_EQ(gm().enemy, 2);
}

// The lock is one flag for the whole game, so killing Other clears it although the gun was aimed
// at Locked.
TEST_F(Damage, AKillDropsTheMissileLockOnAnyEnemy) {
    eng::GameObject* locked = enemy("Enemy1", {0, 1, 10}, "Locked");
    eng::GameObject* other = enemy("Enemy2", {10, 1, 10}, "Other");
    gm().playermissile = true;
    gun->enemys = locked;
    strike(other, "Missle");
    EXPECT_FALSE(gm().playermissile);
}

TEST_F(Damage, CarsUnderALevelRootAreReadByTheirOwnBody) {
    // As the scenes hold them: the cars grouped under roots that carry nothing.
    eng::GameObject* levelRoot = w->createObject("Level6");
    levelRoot->transform().setPosition({100, 0, 100});
    car->setParent(levelRoot);
    eng::GameObject* e = enemy("Enemy2", {120, 1, 130});
    // Parenting keeps the car's place in the world: the wreck is expected at 120 and 130, not
    // shifted by the root's 100.
    e->setParent(levelRoot);
    // The ram is read from the cars' own speeds, not from the empty root's.
    setSpeed(car, 30.0f);
    setSpeed(e, 0.0f);
    ram(e);
    EXPECT_FLOAT_EQ(barOf(e).fillAmount, 0.5f);
    ram(e);
    // The wreck burns where the car was.
    eng::GameObject* wreck = root("car3(Clone)");
    ASSERT_NE(wreck, nullptr);
    EXPECT_FLOAT_EQ(wreck->transform().position().x, 120.0f);
    EXPECT_FLOAT_EQ(wreck->transform().position().z, 130.0f);
}

// One shot sends a bullet from each barrel, so the bar falls by 0.7 to 0.3. No bullet is left
// after 1 s, well before their life of 2 s, because both ended on the car.
TEST_F(Damage, ABulletFiredThroughThePhysicsHitsTheCarAhead) {
    gm().shoot = 2;
    eng::GameObject* e = enemy("Enemy", {0, 1, 20});
    // Sideways on, the narrow side: a fast bullet must not pass between two steps.
    e->transform().setRotation(eng::eulerToQuat({0, 90, 0}));
    frame();
    gun->SpawnProjectile();
    step(1.0f);
    EXPECT_FLOAT_EQ(barOf(e).fillAmount, 1.0f - 2 * 0.35f);  // both barrels struck
    EXPECT_EQ(count("Bullet(Clone)"), 0);
}

}  // namespace
}  // namespace combat_test
