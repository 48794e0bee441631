/*
 * Plays the screen fades and mission cut scenes of the gameplay scene and checks their timing,
 * cameras and after-effects. A test starts a level with play(), triggers a fade or
 * ShowAnimation(), and steps time while reading the fade image's alpha or the cameras. Which cut
 * scene runs depends on the level and, in level 8, on the stage in the manager's `i`. Fades keep
 * two running alpha counters on the controller, so the steps of one fade depend on the fades
 * before it.
 */
#include <vector>

#include "GameplayFixture.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "game/levelflow/MissionHelpers.h"

namespace levelflow_test {
namespace {

struct CutScenes : Gameplay {
    void play(int level) {
        load(level);
        // The manager keeps its state from one level to the next, so the end flags are cleared
        // before okbtn() starts the level. This lets one test play several levels in turn.
        gm().gameover = gm().gamewin = gm().time = gm().pause = false;
        gc().okbtn();
    }
    float alpha() { return obj("FadeImage")->getComponent<eng::Image>()->color.a; }
    // The alpha after each change, frame by frame, until the fade image is switched off.
    std::vector<float> fadeSteps(float limit = 5.0f) {
        std::vector<float> seen;
        float last = alpha();
        // The limit ends the loop if the image is never switched off. The alpha is recorded before
        // the check for the switch-off, so a change in that last frame still counts.
        for (float t = 0; t < limit; t += kFrame) {
            frame();
            if (alpha() != last) seen.push_back(last = alpha());
            if (!obj("FadeImage")->activeSelf()) break;
        }
        return seen;
    }
    bool on(const char* name) { return obj(name)->activeSelf(); }
    bool kinematic(const char* name) { return obj(name)->getComponent<eng::Rigidbody>()->isKinematic; }
};

void expectSteps(const std::vector<float>& got, const std::vector<float>& want) {
    // A fatal check, so the loop below cannot read past the end of the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-5f) << "step " << k;
}

TEST_F(CutScenes, TheLevelNineOpeningStartsTheLevelInTheDarkOfItsFade) {
    play(9);
    EXPECT_TRUE(gc().things.at(0)->activeSelf());
    EXPECT_FALSE(gc().start_);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    // One frame short of the five-second opening: the fade must not have begun yet, and the single
    // frame below starts it.
    step(5.0f - kFrame);
    EXPECT_FALSE(on("FadeImage"));
    frame();
    ASSERT_TRUE(on("FadeImage"));

    std::vector<float> seen;
    float last = alpha();
    float alphaAtStart = -1.0f;
    for (int k = 0; k < 64 && on("FadeImage"); ++k) {
        frame();
        if (alpha() != last) seen.push_back(last = alpha());
        // The start value of -1 marks "not seen yet", so just the first frame with the level
        // running is kept.
        if (gc().start_ && alphaAtStart < 0) alphaAtStart = alpha();
    }
    // The rising counter adds 0.4 until it reaches at least 1, ending at 1.2. The falling one is
    // separate and starts from 1, not from 1.2, which gives 0.6, 0.2 and -0.2.
    expectSteps(seen, {0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f});
    EXPECT_NEAR(alphaAtStart, 1.2f, 1e-5f) << "the level starts while the screen is dark";
    EXPECT_FALSE(gc().things.at(0)->activeSelf());
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_NEAR(gm().timer, 270.0f, 1.0f) << "set in the dark, counted from there";
    EXPECT_TRUE(gm().FadeProcess);
    EXPECT_EQ(gc().tranparancy, 0.0f);
    EXPECT_EQ(gc().tranparancy1, 1.0f);
}

TEST_F(CutScenes, LaterFadesOfTheLevelStartFromWhereTheLastOneEnded) {
    play(3);
    gc().fade();
    expectSteps(fadeSteps(), {0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f});
    EXPECT_TRUE(gm().FadeProcess);
    gc().fade();
    expectSteps(fadeSteps(), {0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f});
    EXPECT_NEAR(gc().tranparancy, 1.2f, 1e-5f) << "only the first fade puts the counters back";
    // The second fade left the counters at 1.2 and -0.2. One more step takes them past their ends
    // at once, 1.2 + 0.4 = 1.6 and -0.2 - 0.4 = -0.6, so this fade has two steps instead of six.
    gc().fade();
    expectSteps(fadeSteps(), {1.6f, -0.6f});
}

TEST_F(CutScenes, AFadeAfterAnotherScriptsFirstFadeKeepsItsCounters) {
    play(3);
    // With the mark already set, this level's first fade does not put the counters back, so the
    // short fade comes on the second call instead of the third.
    gm().FadeProcess = true;
    gc().fade();
    fadeSteps();
    gc().fade();
    expectSteps(fadeSteps(), {1.6f, -0.6f});
}

TEST_F(CutScenes, TenthStepsTakeExactlyTenStepsEachWay) {
    play(3);
    int darkSteps = 0;
    bool switched = false;
    float a = 0.0f, b = 1.0f;
    game::StageFadeHooks hooks;
    // The hooks write to locals of this test by reference, so the fade has to finish before the
    // test returns. The ten-second limit below leaves it room for that.
    hooks.eachDarkStep = [&] { ++darkSteps; };
    hooks.atDark = [&] { switched = true; };
    gc().startRoutine(game::stageFade(gc().fadeImg, a, b, {0.1f, 0.15f, 0.1f, 1.0f}, hooks));
    const std::vector<float> seen = fadeSteps(10.0f);
    EXPECT_EQ(darkSteps, 10);
    EXPECT_TRUE(switched);
    ASSERT_EQ(seen.size(), 20u);
    // 0.1 has no exact float value, so this guards against an eleventh step caused by rounding.
    // Index 9 is the tenth and last rising step, index 19 the last falling one, and index 18 must
    // still be above zero.
    EXPECT_GE(seen[9], 1.0f);
    EXPECT_LE(seen[19], 0.0f);
    EXPECT_GT(seen[18], 0.0f);
}

struct CutSceneCase {
    int level;
    int stage;  // `i`
    const char* camera;
    const char* animation;
    bool dialog;  // the complete dialog after the wait
};

TEST_F(CutScenes, MissionSpotsPlayTheLevelsCutSceneAndThenTheDialog) {
    // The camera's number does not follow the level's: level 7 uses CameraLevel2 and level 9
    // CameraLevel6. The ice cream scenes end in the dialog, the milk scenes hand back to driving.
    const CutSceneCase cases[] = {
        {1, 1, "CameraLevel1", "Ice cream Cycle With Baby", true},
        {3, 1, "CameraLevel3", "Ice cream Cycle With Baby", true},
        {6, 1, "CameraLevel6", "Ice cream Cycle With Baby", true},
        {7, 1, "CameraLevel2", "Ice cream Cycle With Baby", true},
        {9, 1, "CameraLevel6", "Milk Animation", false},
        {10, 1, "CameraLevel5", "Milk Animation", false},
    };
    for (const CutSceneCase& c : cases) {
        SCOPED_TRACE(c.level);
        play(c.level);
        step(8.0f);  // past the level-9 opening
        gm().i = c.stage;
        // Switched off so that the dialog cases can show it being switched on again.
        obj("HudCamera")->setActive(false);
        const bool countdownBefore = gm().b_IsTimeEnable;
        gc().ShowAnimation();
        EXPECT_TRUE(on(c.camera));
        EXPECT_FALSE(on("DriveMainCamera"));
        EXPECT_TRUE(obj(c.animation)->getComponent<eng::Animation>()->isPlaying());
        step(7.0f);
        EXPECT_EQ(gc().win, c.dialog);
        if (c.dialog) {
            EXPECT_TRUE(on("HudCamera"));
        } else {
            EXPECT_FALSE(on(c.camera));
            EXPECT_TRUE(on("DriveMainCamera"));
        }
        EXPECT_EQ(gm().b_IsTimeEnable, countdownBefore);
    }
}

TEST_F(CutScenes, LevelsFourAndFiveWaitForTimeToRun) {
    play(4);
    w->time().setTimeScale(0.0f);
    gc().ShowAnimation();
    EXPECT_TRUE(on("CameraLevel4"));
    // The wait runs on scaled time, so five frozen seconds do not count towards it. The 4.5 s
    // after time runs again are enough.
    step(5.0f);
    EXPECT_FALSE(gc().win);
    w->time().setTimeScale(1.0f);
    step(4.5f);
    EXPECT_TRUE(gc().win);

    play(3);
    w->time().setTimeScale(0.0f);
    gc().ShowAnimation();  // level 3 sets time running itself
    step(4.5f);
    EXPECT_TRUE(gc().win);
}

TEST_F(CutScenes, LevelEightRunsThreeStagesAndTheThirdEndsTheLevel) {
    play(8);
    eng::Canvas* canvas = obj("DriveCanvas")->getComponent<eng::Canvas>();
    // The canvas is disabled and the Level8 object switched on beforehand, so that the end of the
    // first stage has something to undo.
    canvas->setEnabled(false);
    obj("Level8")->setActive(true);

    ASSERT_EQ(gm().i, 1);
    gm().b_IsTimeEnable = false;  // the stop took the countdown away
    gc().ShowAnimation();
    EXPECT_TRUE(on("CameraLevel6"));
    step(4.5f);
    EXPECT_EQ(gm().i, 2);
    EXPECT_FALSE(on("CameraLevel6"));
    EXPECT_TRUE(on("DriveMainCamera"));
    EXPECT_FALSE(on("Level8"));
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(kinematic("Model_Truck"));
    EXPECT_FALSE(gc().win);

    // The same call goes on to the next stage, because the first one raised `i` from 1 to 2 when
    // it ended.
    gc().ShowAnimation();
    EXPECT_TRUE(on("CameraLevel4"));
    step(4.5f);
    EXPECT_EQ(gm().i, 3);
    EXPECT_FALSE(on("CameraLevel4"));
    EXPECT_FALSE(gc().win);

    gc().ShowAnimation();
    EXPECT_TRUE(on("CameraLevel3"));
    step(4.5f);
    EXPECT_TRUE(gc().win);

    gm().i = 4;
    // The third stage has set this, so it is cleared to see that a fourth does not set it again.
    gc().win = false;
    gc().ShowAnimation();
    step(4.5f);
    EXPECT_FALSE(gc().win) << "a fourth stage only waits";
}

TEST_F(CutScenes, OtherLevelsHaveNoCutScene) {
    play(12);
    gc().ShowAnimation();
    step(8.0f);
    EXPECT_TRUE(on("DriveMainCamera"));
    EXPECT_FALSE(gc().win);
}

TEST_F(CutScenes, DelayedHandlers) {
    play(4);
    gc().camer();
    // The two steps bracket the delay: nothing yet at 1.4 s, done by 1.6 s.
    step(1.4f);
    EXPECT_FALSE(gc().win);
    step(0.2f);
    EXPECT_TRUE(gc().win);

    obj("Level4")->setActive(false);
    gc().camercc();
    EXPECT_TRUE(on("Level4"));
    EXPECT_EQ(local(gc().position.get()), (eng::Vec3{325.1f, -61.8f, 936.3f}));
    EXPECT_FALSE(kinematic("HelicopterOH58(Clone)"));
}

}  // namespace
}  // namespace levelflow_test
