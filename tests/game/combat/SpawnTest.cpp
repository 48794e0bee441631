/*
 * Checks how lost enemies are replaced and how a car that falls on the road leaves play. The
 * shared state is gm().totalenemy: a fall lowers it from 4, the frames after that raise it again
 * by one each, and a clone follows ten seconds after each raise. Tests that spawn call templates()
 * first, because the clones come from the spawner's two lists. Some tests call the spawner or an
 * enemy script directly, which shows a spawn without the delay.
 */
#include "ArmedFixture.h"
#include "engine/render/ParticleSystem.h"

namespace combat_test {
namespace {

struct Spawn : Armed {
    // Four templates of the four tags under an inactive holder, and two spawn points.
    void templates() {
        eng::GameObject* holder = w->createObject("EnemyTemplates", nullptr, false);
        const char* tags[] = {"Enemy", "Enemy1", "Enemy2", "Enemy3"};
        for (int k = 0; k < 4; ++k) {
            eng::GameObject* e = enemy(tags[k], {0, 0, 0}, "Car" + std::to_string(k));
            e->setParent(holder);
            // The list order matches the number in the name, so "Car2(Clone)" proves that index 2
            // was drawn.
            spawner->projet.push_back(e);
        }
        for (int k = 0; k < 2; ++k) {
            eng::GameObject* p = w->createObject("Spawn" + std::to_string(k));
            // The points lie at x 100 and 200 with yaw 45 and 90, while the templates stand at the
            // origin, so a clone left at its template's pose cannot pass for a placed one.
            p->transform().setPosition({100.0f * (k + 1), 1, -50});
            p->transform().setRotation(eng::eulerToQuat({0, 45.0f * (k + 1), 0}));
            spawner->position.push_back(&p->transform());
        }
    }
    int spawned() const {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += count("Car" + std::to_string(k) + "(Clone)");
        return n;
    }
    // Calls the trigger handler directly, without a physics step, so two contacts can land in the
    // same frame. The road is made once per world and then found again.
    void fall(eng::GameObject* e) {
        eng::GameObject* road = w->findIncludingInactive("Road");
        if (!road) {
            road = w->createObject("Road");
            road->setTag("road");
            road->addComponent<eng::BoxCollider>();
        }
        e->getComponent<game::aicount>()->onTriggerEnter(*road->getComponent<eng::Collider>());
    }
};

TEST_F(Spawn, LevelZeroNeverSpawns) {
    build(0);
    templates();
    gm().totalenemy = 2;
    // Longer than the ten-second delay, so a spawn that was merely waiting would show.
    step(12.0f);
    EXPECT_EQ(gm().totalenemy, 2);
    EXPECT_EQ(spawned(), 0);
}

TEST_F(Spawn, TwoLossesInOneFrameSpawnInTwoFramesTenSecondsLater) {
    templates();
    gm().totalenemy = 2;
    frame();
    EXPECT_EQ(gm().totalenemy, 3);
    const float first = now();
    frame();
    EXPECT_EQ(gm().totalenemy, 4);
    frame();
    EXPECT_EQ(gm().totalenemy, 4);
    while (spawned() == 0) frame();
    EXPECT_NEAR(now() - first, 10.0f, kFrame / 2);
    EXPECT_EQ(spawned(), 1);
    frame();
    EXPECT_EQ(spawned(), 2);
    // A further full delay passes, so a third spawn queued by mistake would appear here.
    step(11.0f);
    EXPECT_EQ(spawned(), 2);
}

TEST_F(Spawn, TemplateZeroAtPointZeroTheOthersAtPointOne) {
    templates();
    struct Case {
        double draw;
        int index;
        int point;
    };
    for (Case c : {Case{0.1, 0, 0}, Case{0.3, 1, 1}, Case{0.6, 2, 1}, Case{0.9, 3, 1}}) {
        SCOPED_TRACE(c.index);
        // Each scripted draw lies in a different quarter of 0 to 1, for example 0.6 in the third,
        // which gives index 2.
        w->random().script({c.draw});
        spawner->addobj();
        EXPECT_EQ(spawner->no, c.index);
        eng::GameObject* made = root("Car" + std::to_string(c.index) + "(Clone)");
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->activeInHierarchy());
        const eng::Transform& at = *spawner->position.at(c.point);
        EXPECT_EQ(made->transform().position(), at.position());
        EXPECT_NEAR(eng::angleBetween(made->transform().rotation(), at.rotation()), 0.0f, 1e-3f);
        const eng::Ref<eng::GameObject> stored[] = {spawner->pro, spawner->pro1, spawner->pro2, spawner->pro3};
        EXPECT_EQ(stored[c.index].get(), made);
    }
}

TEST_F(Spawn, AFallSwapsTheCarForItsWreckWithoutAKill) {
    struct Case {
        const char* tag;
        const char* wreck;
        float life;
    };
    for (Case c : {Case{"Enemy", "car1", 10.0f}, Case{"Enemy1", "car2", 10.0f}, Case{"Enemy2", "car3", 5.0f},
                   Case{"Enemy3", "car4", 5.0f}}) {
        SCOPED_TRACE(c.tag);
        build(1);
        eng::GameObject* e = enemy(c.tag, {7, 1, 3});
        // Raised first, so that finding it down afterwards proves the fall cleared it.
        gm().playermissile = true;
        fall(e);
        EXPECT_EQ(gm().totalenemy, 3);
        EXPECT_EQ(gm().enemy, 0);
        EXPECT_FALSE(gm().enemy1 || gm().enemy2 || gm().enemy3 || gm().enemy4);
        EXPECT_FALSE(gm().playermissile);
        EXPECT_TRUE(e->isDestroyRequested());
        const std::string wreck = std::string(c.wreck) + "(Clone)";
        ASSERT_NE(root(wreck), nullptr);
        EXPECT_TRUE(root(wreck)->child(0)->getComponent<eng::ParticleSystem>()->isPlaying());
        EXPECT_FLOAT_EQ(root(wreck)->transform().position().x, 7.0f);
        expectWreckMove(*root(wreck), 7.0f, 3.0f);
        fall(e);  // a second contact in the same frame
        // The car is marked for destruction but its handler still runs; the count must not drop to
        // 2.
        EXPECT_EQ(gm().totalenemy, 3);
        gm().i_CurrentLevel = 0;  // no refill, so the wreck's life can be watched alone
        // The wreck is looked at 0.1 s before and 0.1 s after its end, at 9.9 s and 10.1 s for a
        // life of 10 s.
        step(c.life - 0.1f);
        EXPECT_NE(root(wreck), nullptr);
        step(0.2f);
        EXPECT_EQ(root(wreck), nullptr);
    }
}

TEST_F(Spawn, ACarWithAnotherTagStaysOnTheRoad) {
    // Tags are case-sensitive: "enemy1" is not "Enemy1", so the contact sets check but costs no
    // car.
    eng::GameObject* e = enemy("enemy1", {0, 1, 0});
    fall(e);
    fall(e);
    EXPECT_TRUE(e->getComponent<game::aicount>()->check);
    EXPECT_FALSE(e->isDestroyRequested());
    EXPECT_EQ(gm().totalenemy, 4);
}

TEST_F(Spawn, DirectSpawnOnlyBelowTheQuota) {
    templates();
    eng::GameObject* e = enemy("Enemy", {0, 1, 0}, "Caller");
    auto* caller = e->getComponent<game::aicount>();
    caller->addobj1();
    EXPECT_TRUE(w->log().contains("hhh"));
    EXPECT_EQ(spawned(), 0);
    EXPECT_EQ(gm().totalenemy, 4);

    struct Case {
        int level;
        int quotaAfter;
    };
    // Up to level 24 is sampled by its last row: there the direct spawn raises the count from 3 to
    // 4, while at level 25 it spawns and leaves the count at 3.
    for (Case c : {Case{24, 4}, Case{25, 3}}) {
        SCOPED_TRACE(c.level);
        gm().i_CurrentLevel = c.level;
        gm().totalenemy = 3;
        // Clones of the earlier row are still in the world, so the check is on the difference.
        const int before = spawned();
        caller->addobj1();
        EXPECT_EQ(spawned(), before + 1);  // at once
        EXPECT_EQ(gm().totalenemy, c.quotaAfter);
    }
}

}  // namespace
}  // namespace combat_test
