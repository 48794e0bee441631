/*
 * Tests scripts that stop a mover when the player is near, and a pedestrian's straight walk. The
 * first two fixtures put a PathMover on a straight path along x, and trafficdistance or enemystop
 * pauses and resumes it by the distance measured in each frame. A test therefore places the
 * player, runs a frame for the decision and then looks at the mover. After a game over the car
 * still reacts, while the walker keeps its state. The straight walk uses a tween instead of a
 * path, and the current level decides whether it runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/packages/path/PathMover.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"
#include "game/vehicles/movers/enemystop.h"
#include "game/vehicles/movers/trafficdistance.h"
#include "game/vehicles/movers/walk.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace {

// A power of two, so adding up steps gives exact times in floating point.
constexpr float kFrame = 1.0f / 64.0f;

// A long straight path along x from the origin, so the movers' progress is their x.
struct Paths : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::SplinePath* path = nullptr;
    eng::GameObject* player = nullptr;

    void SetUp() override {
        game::GameManager::ResetForTests();
        w = test::makeWorld();
        path = w->createObject("Path")->addComponent<eng::SplinePath>();
        // At 4 units a second the path lasts 125 seconds, so the short runs here never reach its
        // end.
        path->points = {{0, 0, 0}, {500, 0, 0}};
        player = w->createObject("Player");
    }
    void TearDown() override {
        w.reset();
        game::GameManager::ResetForTests();
    }
    eng::PathMover* mover(eng::GameObject* g) {
        auto* m = g->addComponent<eng::PathMover>();
        m->path = path;
        m->speed = 4.0f;
        return m;
    }
    static float x(const eng::GameObject* g) { return g->transform().position().x; }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    // The player at `gap` from the point the mover stands at now, off to the side.
    void playerBeside(const eng::GameObject* g, float gap) {
        // The offset is at right angles to the path, so the distance is exactly the gap until the
        // mover goes on, and larger afterwards.
        player->transform().setPosition(g->transform().position() + eng::Vec3(0, 0, gap));
    }
};

struct Traffic : Paths {
    eng::GameObject* car = nullptr;
    game::trafficdistance* script = nullptr;
    void SetUp() override {
        Paths::SetUp();
        car = w->createObject("Car");
        mover(car);
        script = car->addComponent<game::trafficdistance>();
        script->player = player;
        // A hundred units to the side is far enough to let the car start.
        player->transform().setPosition({0, 0, 100});
        step(1.0f);  // under way
    }
};

// The car is held for the measurement, so the distance it decides on is exactly the gap.
TEST_F(Traffic, WaitsWhileThePlayerIsWithinFiveUnits) {
    struct Case {
        float gap;
        bool waits;
    };
    // The limit itself does not stop the car: 4.99 waits and 5.0 drives.
    const Case cases[] = {{4.99f, true}, {0.0f, true}, {5.0f, false}, {12.0f, false}};
    auto* m = car->getComponent<eng::PathMover>();
    for (const Case& k : cases) {
        // Since the mover is already paused, the gaps of 5 and 12 need the script to resume it
        // actively.
        m->pause(0.0f);
        playerBeside(car, k.gap);
        w->frame(kFrame);
        EXPECT_EQ(m->isPaused(), k.waits) << "gap " << k.gap;
        EXPECT_FLOAT_EQ(script->zDist, k.gap) << k.gap;
    }
}

TEST_F(Traffic, StandsWhileWaitingAndDrivesOnWhenThePlayerLeaves) {
    playerBeside(car, 2.0f);
    w->frame(kFrame);
    // Read after the deciding frame, when the car already stands.
    const float held = x(car);
    step(1.0f);
    EXPECT_FLOAT_EQ(x(car), held);
    player->transform().setPosition({0, 0, 100});
    step(1.0f);
    // The tolerance leaves room for the frame in which the car resumes, which is worth about 0.06
    // units.
    EXPECT_NEAR(x(car) - held, 4.0f, 0.1f);
}

TEST_F(Traffic, StillReactsAfterAGameOver) {
    playerBeside(car, 2.0f);
    w->frame(kFrame);
    EXPECT_TRUE(car->getComponent<eng::PathMover>()->isPaused());
    game::GameManager::Instance().gameover = true;
    player->transform().setPosition({0, 0, 100});
    const float before = x(car);
    step(1.0f);
    EXPECT_NEAR(x(car) - before, 4.0f, 0.1f);
}

TEST_F(Traffic, WithoutAPlayerItJustDrives) {
    // An empty reference leaves nothing to measure, and the car has to carry on without being
    // held.
    script->player = {};
    const float before = x(car);
    step(1.0f);
    EXPECT_NEAR(x(car) - before, 4.0f, 0.1f);
}

struct Walker : Paths {
    eng::GameObject* man = nullptr;
    eng::GameObject* other = nullptr;
    game::enemystop* script = nullptr;
    eng::Animation* anim = nullptr;
    void SetUp() override {
        Paths::SetUp();
        man = w->createObject("Walker");
        mover(man);
        anim = man->addComponent<eng::Animation>();
        anim->playAutomatically = false;
        for (const char* clip : {"Walk", "Idle"})
            anim->clips.push_back(std::make_shared<eng::AnimationClip>(eng::AnimationClip{clip, 1.0f, eng::WrapMode::Loop, {}}));
        other = w->createObject("OtherPlayer");
        other->transform().setPosition({0, 0, -300});
        script = man->addComponent<game::enemystop>();
        // The order matters: the second entry decides and the first is used only when there is no
        // second. Both start far off, so the walker sets out walking.
        script->players = {other, player};
        player->transform().setPosition({0, 0, 100});
        step(1.0f);
    }
    // Both helpers need the mover and the clip to agree. A walker that stands but plays Walk is
    // neither walking nor idling, which is why the tests check the two separately.
    bool walking() const { return !man->getComponent<eng::PathMover>()->isPaused() && anim->isPlaying("Walk"); }
    bool idling() const { return man->getComponent<eng::PathMover>()->isPaused() && anim->isPlaying("Idle"); }
};

TEST_F(Walker, IdlesBelowTwoAndAHalfUnitsOfTheSecondPlayer) {
    struct Case {
        float gap;
        bool idles;
    };
    // As with the car, the limit itself is free: 2.49 idles and 2.5 walks.
    const Case cases[] = {{2.49f, true}, {1.0f, true}, {2.5f, false}, {8.0f, false}};
    for (const Case& k : cases) {
        man->getComponent<eng::PathMover>()->pause(0.0f);  // held, so the gap is exact
        playerBeside(man, k.gap);
        w->frame(kFrame);
        EXPECT_EQ(idling(), k.idles) << k.gap;
        EXPECT_EQ(walking(), !k.idles) << k.gap;
        EXPECT_FLOAT_EQ(script->zDist, k.gap) << k.gap;
    }
}

TEST_F(Walker, TheFirstPlayerDoesNotStopItWhileTheSecondIsGiven) {
    // The first player is at distance 0, yet the walker goes on. The measured distance is the one
    // to the second player, about a hundred units away.
    other->transform().setPosition(man->transform().position());
    w->frame(kFrame);
    EXPECT_TRUE(walking());
    EXPECT_GT(script->zDist, 50.0f);
}

// Mended: with no second player the walker keeps away from the first instead of reading nothing.
TEST_F(Walker, WithTheSecondPlayerMissingTheFirstDecides) {
    script->players = {other};
    other->transform().setPosition(man->transform().position() + eng::Vec3(0, 0, 1));
    w->frame(kFrame);
    EXPECT_TRUE(idling());
    // With an empty list there is no distance to decide by, so the earlier idling simply stays.
    script->players = {};
    step(0.5f);
    EXPECT_TRUE(idling());  // nothing to measure: it stays as it is
}

TEST_F(Walker, FreezesInItsStateAfterAGameOver) {
    playerBeside(man, 1.0f);
    w->frame(kFrame);
    ASSERT_TRUE(idling());
    game::GameManager::Instance().gameover = true;
    // Leaving would normally set the walker going again, but no decision is made after the game
    // over.
    player->transform().setPosition({0, 0, 100});
    step(1.0f);
    EXPECT_TRUE(idling());

    // Clearing the flag brings the decisions back, which gives a walking start for the opposite
    // case: now a near player must not stop it.
    game::GameManager::Instance().gameover = false;
    w->frame(kFrame);
    ASSERT_TRUE(walking());
    game::GameManager::Instance().gameover = true;
    playerBeside(man, 1.0f);
    step(0.5f);
    EXPECT_TRUE(walking());
}

TEST_F(Walker, WithoutItsClipsItStillStopsOnItsPath) {
    // The pause of the mover must not depend on the clip, and the missing Idle clip must not be
    // mentioned in the log.
    anim->clips.clear();
    playerBeside(man, 1.0f);
    w->frame(kFrame);
    EXPECT_TRUE(man->getComponent<eng::PathMover>()->isPaused());
    EXPECT_FALSE(w->log().contains("Idle"));
}

using StraightWalk = test::GameWorld;

TEST_F(StraightWalk, ByLevel) {
    struct Case {
        int level;
        bool walks;
        bool ladyOut;
    };
    // The man walks on levels 1, 6 and 10 of those tried, and the lady comes out on 10 alone.
    const Case cases[] = {{1, true, false}, {6, true, false}, {10, true, true}, {2, false, false}, {5, false, false},
                          {11, false, false}};
    for (const Case& k : cases) {
        // Set before the script is added, so that it starts with this level.
        game::GameManager::Instance().i_CurrentLevel = k.level;
        eng::GameObject* parent = w->createObject("Street");
        // The parent's offset separates the two spaces: local 600 is 1600 in the world, so a walk
        // aimed in world space would miss the expected 605.
        parent->transform().setPosition({0, 0, 1000});
        eng::GameObject* man = w->createObject("Pedestrian", parent);
        man->transform().setLocalPosition({0, 0, 600});
        // Created inactive, so being active later can only be the script's doing.
        eng::GameObject* lady = w->createObject("Lady", nullptr, false);
        man->addComponent<game::walk>()->lady = lady;
        test::run(*w, 5.0f, kFrame);
        const float z = man->transform().localPosition().z;
        if (k.walks) EXPECT_NEAR(z, 605.0f, 0.05f) << k.level;  // 1 unit a second, in its own parent's space
        else EXPECT_FLOAT_EQ(z, 600.0f) << k.level;
        EXPECT_EQ(lady->activeSelf(), k.ladyOut) << k.level;
        // Fifteen seconds in all, while the 10 units from 600 to 610 take ten. The rest shows that
        // the man stays there and that the finished tween is gone.
        test::run(*w, 10.0f, kFrame);
        if (k.walks) {
            EXPECT_FLOAT_EQ(man->transform().localPosition().z, 610.0f) << k.level;  // and stops there
            EXPECT_EQ(eng::findTween(*man, eng::TweenKind::move), nullptr) << k.level;
        }
        // The pedestrian is a child of the street and needs no destroy of its own. The frame after
        // it runs before the next case creates objects with the same names.
        w->destroy(parent);
        w->destroy(lady);
        w->frame(kFrame);
    }
}

}  // namespace
