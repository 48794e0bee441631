/*
 * Checks the three ways this script ends a level: hitting a pedestrian, reaching the finish, and
 * the "fire" event. Triggers are passed straight to onTriggerEnter, where the tag picks the route:
 * "road" for a pedestrian, "Complete" for the finish. A pedestrian hit stops the scene at once and
 * shows its dialog after a delay, while the other two routes answer immediately. The outcome is
 * read from the GameManager flags, the dialogs and the nine control groups.
 */
#include "support/VehicleEndFixture.h"
#include "engine/anim/Animation.h"
#include "engine/packages/path/PathMover.h"
#include "game/levelflow/gameover.h"

namespace levelflow_test {
namespace {

struct Gameover : VehicleEnd {
    game::gameover* script = nullptr;
    eng::Ref<eng::GameObject> map;

    void SetUp() override {
        VehicleEnd::SetUp();
        script = player->addComponent<game::gameover>();
        script->controls = groups(9);
        map = w->createObject("Map");
        script->Map = map;
    }
    // A walker on its path, its "road" trigger a child.
    eng::GameObject* walker(const char* name) {
        eng::GameObject* g = w->createObject(name);
        g->addComponent<eng::PathMover>();
        auto* anim = g->addComponent<eng::Animation>();
        // With automatic play off, a playing "Death" clip can only have been started by the hit.
        anim->playAutomatically = false;
        anim->clips.push_back(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"Death", 2.0f, eng::WrapMode::Once, {}}));
        // The script is given the child's collider and has to reach the mover and the animation on
        // the parent.
        script->onTriggerEnter(thing("Trigger", "road", g));
        return g;
    }
};

TEST_F(Gameover, PedestrianHitStopsEverythingAndLosesAfterTwoAndAHalfSeconds) {
    eng::GameObject* man = walker("Walker");
    EXPECT_TRUE(player->getComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_TRUE(man->getComponent<eng::PathMover>()->isPaused());
    EXPECT_TRUE(man->getComponent<eng::Animation>()->isPlaying("Death"));
    EXPECT_EQ(gm().popcheck, 1);
    EXPECT_TRUE(gm().gameover);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_FALSE(hudOn());
    // The groups are put away in two ways: 0 to 4 shrink to zero scale but are not checked for
    // being switched off, 5 to 7 are deactivated, and 8 keeps its full scale.
    for (int k = 0; k <= 4; ++k) EXPECT_FLOAT_EQ(scaleOf(script->controls[k]), 0.0f) << k;
    for (int k = 5; k <= 7; ++k) EXPECT_FALSE(script->controls[k]->activeSelf()) << k;
    EXPECT_FLOAT_EQ(scaleOf(script->controls[8]), 1.0f);
    step(2.4f);
    EXPECT_FALSE(shown("GameOverDialog"));
    step(0.2f);
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_EQ(cues(), 1);
}

TEST_F(Gameover, SecondPedestrianHitDoesNothing) {
    walker("First");
    eng::GameObject* second = walker("Second");
    EXPECT_FALSE(second->getComponent<eng::PathMover>()->isPaused());
    EXPECT_FALSE(second->getComponent<eng::Animation>()->isPlaying());
    // Longer than the 2.5 second delay, so a second scheduled loss would have raised the cue count
    // to 2.
    step(3.0f);
    EXPECT_EQ(cues(), 1);
}

TEST_F(Gameover, PedestrianHitAfterAWinHidesTheControlsButShowsNoDialog) {
    // The win is set before the hit: the vehicle still freezes and the controls still go, and only
    // the dialog is held back.
    gm().gamewin = true;
    walker("Walker");
    EXPECT_TRUE(player->getComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_FLOAT_EQ(scaleOf(script->controls[0]), 0.0f);
    step(3.0f);
    EXPECT_FALSE(anyDialog());
}

// The finish decides like the level-end guard; every route switches the map off and hides every control.
TEST_F(Gameover, FinishRoutes) {
    struct Case {
        bool gameoverSet, timeSet, pauseSet;
        int check1;
        const char* dialog;
        int check1After;
    };
    // A timed-out level gets the time dialog and keeps check1 at 1. The other rows all show the
    // completion dialog, but a pause or an earlier game over leaves 2 in check1, where an
    // undisturbed finish leaves 0.
    const Case cases[] = {
        {false, false, false, 0, "LevelCompleteDialog", 0},
        {false, true, false, 1, "TimeOverDialog", 1},
        {false, false, true, 0, "LevelCompleteDialog", 2},
        {true, false, false, 0, "LevelCompleteDialog", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog + std::to_string(c.check1After));
        SetUp();
        gm().gameover = c.gameoverSet;
        gm().time = c.timeSet;
        gm().pause = c.pauseSet;
        gm().check1 = c.check1;
        script->onTriggerEnter(thing("Finish", "Complete"));
        EXPECT_TRUE(shown(c.dialog));
        EXPECT_EQ(gm().check1, c.check1After);
        EXPECT_FALSE(gm().gamewin);
        EXPECT_FALSE(map->activeSelf());
        // Unlike a pedestrian hit, the finish shrinks all nine groups, number 8 included.
        for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(scaleOf(script->controls[k]), 0.0f) << k;
        TearDown();
    }
}

TEST_F(Gameover, FireEventLosesThroughTheGuard) {
    script->call("fire");
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_TRUE(gm().gameover);
    EXPECT_EQ(gm().popcheck, 1);
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        // The loss above has already set gameover and popcheck, so each state needs a fresh world
        // and reset singletons.
        SetUp();
        hold(h);
        script->call("fire");
        EXPECT_FALSE(shown("GameOverDialog"));
        EXPECT_FALSE(gm().gameover);
        TearDown();
    }
}

}  // namespace
}  // namespace levelflow_test
