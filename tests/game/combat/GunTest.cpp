/*
 * Exercises the player's gun, the enemy's rocket launcher and a projectile's end on the floor. An
 * enemy reported inside the gun's trigger becomes its target and turns on the lock flag in the
 * GameManager; a missile launched under that lock homes, while one without it flies on its push.
 * How long a missile lives depends on whether it got to home, so the tests choose with care what
 * happens between the launch and the next frame. The launcher tests wait out its delays in
 * simulated time.
 */
#include "ArmedFixture.h"
#include "game/combat/aiweaponsystem.h"
#include "game/combat/misspart.h"

namespace combat_test {
namespace {

// Shots are found by the name a copy gets from its template, so the templates themselves are not
// counted.
struct Gun : Armed {
    int bullets() const { return count("Bullet(Clone)"); }
    int missiles() const { return count("Missile(Clone)"); }
    eng::GameObject* missileInFlight() const { return root("Missile(Clone)"); }
    // The gun's trigger reporting an enemy inside it, as the physics does every step.
    void inRange(eng::GameObject* e) { gun->onTriggerStay(*e->getComponent<eng::Collider>()); }
    void outOfRange(eng::GameObject* e) { gun->onTriggerExit(*e->getComponent<eng::Collider>()); }
};

// A shot makes two bullets whatever the counter holds, as long as it is not zero. From 2, shoot
// uses up the whole counter while SpawnProjectile takes one. shootcount makes no bullets: it takes
// 2 to 0 but leaves 1 alone unless ok is set. A launch makes one missile and takes one.
TEST_F(Gun, AmmunitionAtTwoOneAndZero) {
    enum class Op { shoot, spawn, count, countOk, launch };
    struct Case {
        Op op;
        int start;
        int fired;  // bullets or missiles made
        int left;
    };
    const Case cases[] = {
        {Op::shoot, 2, 2, 0},   {Op::shoot, 1, 2, 0},   {Op::shoot, 0, 0, 0},
        {Op::spawn, 2, 2, 1},   {Op::spawn, 1, 2, 0},   {Op::spawn, 0, 0, 0},
        {Op::count, 2, 0, 0},   {Op::count, 1, 0, 1},   {Op::count, 0, 0, 0},
        {Op::countOk, 1, 0, 0}, {Op::launch, 2, 1, 1},  {Op::launch, 1, 1, 0},
        {Op::launch, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.op) << " from " << c.start);
        build(1);
        const bool launch = c.op == Op::launch;
        (launch ? gm().missile : gm().shoot) = c.start;
        gm().shootcheck = true;
        gun->ok = c.op == Op::countOk;
        switch (c.op) {
            case Op::shoot: gun->shoot(); break;
            case Op::spawn: gun->SpawnProjectile(); break;
            case Op::count:
            case Op::countOk: gun->shootcount(); break;
            case Op::launch: gun->SpawnProjectile1(); break;
        }
        EXPECT_EQ(launch ? missiles() : bullets(), c.fired);
        EXPECT_EQ(launch ? gm().missile : gm().shoot, c.left);
        // shootcount clears shootcheck from 2 and from 0, and from 1 with ok set. From 1 without
        // ok it changes nothing, and the other operations leave the flag on.
        const bool counted = (c.op == Op::count && c.start != 1) || c.op == Op::countOk;
        EXPECT_EQ(gm().shootcheck, !counted);
        const char* sound = launch ? "LaunchSound" : "GunSound";
        // The sound goes with a shot that really left: an empty counter and the bare counting stay
        // silent.
        EXPECT_EQ(car->childByName(sound)->getComponent<eng::AudioSource>()->isPlaying(), c.fired > 0);
    }
}

// The weapon's local rotation is used as the bullet's world rotation: 30 degrees, without the
// car's 90 added. The push then has to follow the bullet's own forward axis.
TEST_F(Gun, BulletsTakeTheWeaponsLocalRotationAndOnePush) {
    car->transform().setRotation(eng::eulerToQuat({0, 90, 0}));
    gun->weapon->transform().setLocalEulerAngles({0, 30, 0});
    gm().shoot = 1;
    gun->SpawnProjectile();
    for (eng::GameObject* r : w->roots())
        if (r->name() == "Bullet(Clone)") {
            EXPECT_NEAR(eng::angleBetween(r->transform().rotation(), eng::eulerToQuat({0, 30, 0})), 0.0f, 1e-3f);
        }
    step(0.5f);
    eng::GameObject* b = root("Bullet(Clone)");
    ASSERT_NE(b, nullptr);
    const eng::Vec3 v = b->getComponent<eng::Rigidbody>()->velocity();
    const eng::Vec3 along = eng::eulerToQuat({0, 30, 0}) * eng::axis::forward;
    // A force of 250 over a step of 0.02 s on a mass of 0.1 gives a speed of 50; as an impulse it
    // would give 2500.
    EXPECT_NEAR(glm::length(v), 250.0f * 0.02f / 0.1f, 0.5f);  // one step's force, not an impulse
    EXPECT_NEAR(glm::dot(glm::normalize(v), along), 1.0f, 1e-3f);
    // This brings the flight to 1.9 s, just short of the bullets' end.
    step(1.4f);
    EXPECT_EQ(bullets(), 2);
    step(0.2f);  // the bullets' life of 2 s is up
    EXPECT_EQ(bullets(), 0);
}

// There is one target and one flag, not a list of the enemies in range. The last report wins, any
// tagged enemy leaving drops the lock, and the next report of B brings it back. A tag that does
// not match, such as enemy2, neither sets nor drops it.
TEST_F(Gun, LockFollowsTheLastEnemyReportedAndDropsWhenOneLeaves) {
    eng::GameObject* a = enemy("Enemy", {0, 1, 10}, "A");
    eng::GameObject* b = enemy("Enemy3", {3, 1, 10}, "B");
    eng::GameObject* stranger = enemy("enemy2", {6, 1, 10}, "Stranger");
    inRange(stranger);
    EXPECT_FALSE(gm().playermissile);
    inRange(a);
    inRange(b);
    EXPECT_TRUE(gm().playermissile);
    EXPECT_EQ(gun->enemys.get(), b);
    outOfRange(a);
    EXPECT_FALSE(gm().playermissile);  // though B is still inside
    inRange(b);
    EXPECT_TRUE(gm().playermissile);
    outOfRange(stranger);
    EXPECT_TRUE(gm().playermissile);
    gun->checking();
    EXPECT_FALSE(gm().playermissile);
}

TEST_F(Gun, ALockedMissileHomesAtTwentyAndEndsTwoSecondsAfterItsFirstHomingFrame) {
    eng::GameObject* target = enemy("Enemy", {0, 1, 100});
    // Kinematic, the target stays 100 units off. At 20 a second the missile covers about 40 in its
    // 2 s, so it ends by time and not by a hit.
    target->getComponent<eng::Rigidbody>()->isKinematic = true;
    inRange(target);
    gm().missile = 1;
    step(0.5f);
    const float launched = now();
    gun->SpawnProjectile1();
    eng::GameObject* m = missileInFlight();
    ASSERT_NE(m, nullptr);
    const eng::Vec3 start = m->transform().position();
    frame();  // the first homing frame
    const float firstHoming = now();
    // One homing frame has already passed, so this completes a full second: 20 units.
    step(1.0f - kFrame);
    EXPECT_NEAR(glm::length(m->transform().position() - start), 20.0f, 0.5f);
    EXPECT_GT(m->transform().position().z, start.z);
    ASSERT_NE(missileInFlight(), nullptr);
    while (missileInFlight()) frame();
    // The end shows up only at a frame's edge, hence the tolerance of one and a half frames.
    EXPECT_NEAR(now() - firstHoming, 2.0f, kFrame * 1.5f);
    EXPECT_GT(now() - launched, 1.5f);
}

TEST_F(Gun, AnUnlockedMissileFliesOnItsPushAndEndsAfterOneAndAHalfSeconds) {
    gm().missile = 1;
    gun->SpawnProjectile1();
    const float launched = now();
    step(0.5f);
    eng::GameObject* m = missileInFlight();
    ASSERT_NE(m, nullptr);
    // 2000 over a 0.02 s step on a mass of 1 gives 40 a second.
    EXPECT_NEAR(m->getComponent<eng::Rigidbody>()->velocity().z, 2000.0f * 0.02f / 1.0f, 0.5f);
    // The lock coming on during the flight makes it home, but not live longer.
    eng::GameObject* target = enemy("Enemy", {30, 1, 0});
    target->getComponent<eng::Rigidbody>()->isKinematic = true;
    inRange(target);
    const eng::Vec3 before = m->transform().position();
    frame();
    EXPECT_GT(m->transform().position().x, before.x);
    while (missileInFlight()) frame();
    EXPECT_NEAR(now() - launched, 1.5f, kFrame * 1.5f);
}

// Destroying the target leaves the flag on, as the assertion confirms. The launch has to notice
// the missing target, drop the lock and give the missile the plain push and the 1.5 s life.
TEST_F(Gun, ALockWithoutALiveTargetLaunchesUnlocked) {
    eng::GameObject* target = enemy("Enemy", {0, 1, 30});
    inRange(target);
    w->destroy(target);
    frame();
    ASSERT_TRUE(gm().playermissile);
    gm().missile = 1;
    gun->SpawnProjectile1();
    EXPECT_FALSE(gm().playermissile);
    const float launched = now();
    step(0.5f);
    ASSERT_NE(missileInFlight(), nullptr);
    EXPECT_GT(missileInFlight()->getComponent<eng::Rigidbody>()->velocity().z, 30.0f);
    while (missileInFlight()) frame();
    EXPECT_NEAR(now() - launched, 1.5f, kFrame * 1.5f);
}

// The lock goes in the same frame as the launch, before the missile could home. It must still end
// after 1.5 s: there at 1.4 s, gone at 1.55 s.
TEST_F(Gun, ALockedMissileThatNeverHomesEndsAsAnUnlockedOne) {
    struct Case {
        const char* how;
    };
    for (Case c : {Case{"lock dropped"}, Case{"replaced"}}) {
        SCOPED_TRACE(c.how);
        build(1);
        eng::GameObject* target = enemy("Enemy", {0, 1, 30});
        inRange(target);
        gm().missile = 2;
        gun->SpawnProjectile1();
        // The reference turns empty when its object is destroyed. Looking up the name would not
        // do, as the second case puts another missile of the same name in the air.
        eng::Ref<eng::GameObject> first(missileInFlight());
        const std::string how = c.how;
        if (how == "lock dropped") gun->checking();
        else {
            gun->checking();
            gun->SpawnProjectile1();  // unlocked, in the same frame: the first never homes
        }
        step(1.4f);
        EXPECT_TRUE(first);
        step(0.15f);
        EXPECT_FALSE(first);
        EXPECT_FALSE(gm().playermissile);
    }
}

// Losing the lock stops the missile dead, as homing left it no push to coast on. The end set at
// the first homing frame still stands, 2 s after it.
TEST_F(Gun, AMissileWhoseLockDropsMidFlightStopsHomingAndKeepsItsEnd) {
    eng::GameObject* target = enemy("Enemy", {0, 1, 100});
    target->getComponent<eng::Rigidbody>()->isKinematic = true;
    inRange(target);
    gm().missile = 1;
    gun->SpawnProjectile1();
    frame();
    const float firstHoming = now();
    step(0.5f);
    eng::GameObject* m = missileInFlight();
    outOfRange(target);
    const eng::Vec3 held = m->transform().position();
    step(0.5f);
    EXPECT_EQ(m->transform().position(), held);
    while (missileInFlight()) frame();
    EXPECT_NEAR(now() - firstHoming, 2.0f, kFrame * 1.5f);
}

struct Launcher : Armed {
    eng::GameObject* launcher = nullptr;
    game::aiweaponsystem* ai = nullptr;

    void SetUp() override {
        Armed::SetUp();
        launcher = w->createObject("Launcher");
        launcher->transform().setPosition({0, 1, 40});
        launcher->transform().setLocalEulerAngles({0, 180, 0});
        auto* range = launcher->addComponent<eng::SphereCollider>();
        range->isTrigger = true;
        // The reach of 60 covers the 40 units to the car, so the physics detects it without help.
        range->radius = 60.0f;
        ai = launcher->addComponent<game::aiweaponsystem>();
        w->createObject("AiRocket", launcher)->transform().setLocalPosition({0, 1, 0});
    }
    int rockets() const { return count("Aimissile(Clone)"); }
};

// Launches are due 15, 50, 85 and 120 s after detection. Four fit into the 130 s; a fifth would
// come at 155 s.
TEST_F(Launcher, ARocketFifteenSecondsAfterDetectionThenEveryThirtyFive) {
    std::vector<float> launches;
    eng::Ref<eng::GameObject> last;
    float detected = -1.0f;
    while (now() < 130.0f) {
        frame();
        if (detected < 0 && ai->check) detected = now();
        playerBar().fillAmount = 1.0f;  // only the launch times matter here
        // proj1 keeps naming the same rocket from frame to frame, so a launch is noted only when
        // it changes.
        if (eng::GameObject* r = ai->proj1.get(); r && last.get() != r) {
            launches.push_back(now());
            last = r;
        }
    }
    ASSERT_GE(detected, 0.0f);
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_NEAR(launches[0] - detected, 15.0f, 0.05f);
    for (std::size_t k = 1; k < launches.size(); ++k) EXPECT_NEAR(launches[k] - launches[k - 1], 35.0f, 0.05f) << k;
    EXPECT_TRUE(gm().enemymissile);
}

TEST_F(Launcher, TheRocketHomesOntoThePlayerAndCostsFifteen) {
    ai->onTriggerStay(*car->getComponent<eng::Collider>());
    EXPECT_EQ(ai->player.get(), car);
    step(15.05f);
    ASSERT_EQ(rockets(), 1);
    EXPECT_TRUE(w->find("Aimissile(Clone)")->compareTag("AiMissle"));
    step(2.5f);  // 40 units at 20 a second; its own end would come at 3 s
    EXPECT_EQ(rockets(), 0);
    // The lost 0.15 tells a hit from a rocket that merely ran out of time.
    EXPECT_FLOAT_EQ(playerBar().fillAmount, 0.85f);
}

// The decoy is reported before the physics takes a step and is gone by the launch. The rocket is
// still made, but it neither moves nor turns to the real car, which is within range too.
TEST_F(Launcher, ARocketWhoseTargetIsGoneStaysPut) {
    eng::GameObject* decoy = w->createObject("Decoy");
    decoy->setTag("Player");
    auto* c = decoy->addComponent<eng::BoxCollider>();
    ai->onTriggerStay(*c);
    w->destroy(decoy);
    step(15.05f);
    ASSERT_EQ(rockets(), 1);
    const eng::Vec3 at = root("Aimissile(Clone)")->transform().position();
    step(1.0f);
    EXPECT_EQ(root("Aimissile(Clone)")->transform().position(), at);
}

// A wall only leaves a line in the log and the projectile goes on. The floor ends it and puts a
// copy of the effect at the contact point, not at the projectile's own place.
TEST_F(Gun, FloorHitsEndAProjectileWithAnEffect) {
    eng::GameObject* effect = w->createObject("Sparks", nullptr, true);
    eng::GameObject* shot = w->createObject("Shot");
    auto* m = shot->addComponent<game::misspart>();
    m->part = effect;
    eng::GameObject* wall = w->createObject("Wall");
    wall->setTag("wall");
    m->onCollisionEnter(contactWith(wall, {1, 2, 3}));
    EXPECT_FALSE(shot->isDestroyRequested());
    EXPECT_TRUE(w->log().contains("wall"));
    eng::GameObject* floor = w->createObject("Floor");
    floor->setTag("floor");
    m->onCollisionEnter(contactWith(floor, {4, 0, 6}));
    EXPECT_TRUE(shot->isDestroyRequested());
    eng::GameObject* made = root("Sparks(Clone)");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), eng::Vec3(4, 0, 6));
}

}  // namespace
}  // namespace combat_test
