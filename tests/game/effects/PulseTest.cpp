/*
 * Tests components that make an object swing between two sizes with a looping scale tween. Some
 * have one fixed target; the markers pick theirs from the current level, and some also from the
 * game's `point` value while they run. The tests therefore set the level before adding the marker,
 * run a frame and then look up the tween on the object. Its elapsed time tells a tween that ran on
 * from one that was replaced, since a replacement starts again from zero.
 */
#include <optional>

#include "EffectsFixture.h"
#include "game/effects/ArrowEffect.h"
#include "game/effects/Pulses.h"
#include "game/effects/ScaleBtnEffect.h"
#include "game/effects/ScaleBtnEffect1.h"
#include "game/effects/scale.h"
#include "game/effects/scale1.h"
#include "game/effects/scale7.h"
#include "game/effects/timescale.h"

namespace {

using eng::TweenKind;
using eng::Vec3;
using Effects = test::EffectsTest;

// An empty target means that the level starts no tween at all.
struct LevelCase {
    int level;
    std::optional<Vec3> target;  // of `scale`'s start pulse
};

TEST_F(Effects, MarkerPulseOfEachLevel) {
    const LevelCase cases[] = {
        {1, Vec3(0.69f, 0.203f, 1.94f)},        {2, Vec3(0.0195f, 0.0057f, 0.0544f)},
        {3, Vec3(0.69f, 0.203f, 1.94f)},        {4, std::nullopt},
        {5, Vec3(1.0545f)},                     {6, Vec3(0.416f, 0.67f, 0.3644f)},
        {7, Vec3(0.69f, 0.203f, 1.94f)},        {8, Vec3(1.0545f)},
        {9, Vec3(0.405f, 0.652f, 0.354f)},      {10, Vec3(0.6237f, 0.2191f, 2.094f)},
        {11, Vec3(0.01937f, 0.00565f, 0.054f)}, {12, Vec3(0.0195f, 0.0057f, 0.0544f)},
        {0, std::nullopt},                      {13, std::nullopt},
        {25, std::nullopt},
    };
    for (const LevelCase& c : cases) {
        gm().i_CurrentLevel = c.level;
        // In the early levels `point` can replace the pulse, so it is set to 0 to leave the start
        // pulse alone on the marker.
        gm().point = 0;
        eng::GameObject* marker = make("marker");
        marker->addComponent<game::scale>();
        frame();
        const eng::Tween* t = tween(marker, TweenKind::scale);
        // Level 4 has no start pulse, and neither do levels outside 1 to 12.
        if (!c.target) {
            EXPECT_EQ(t, nullptr) << "level " << c.level;
        } else {
            ASSERT_NE(t, nullptr) << "level " << c.level;
            EXPECT_EQ(t->to(), *c.target) << "level " << c.level;
            EXPECT_EQ(t->loopType(), eng::LoopType::pingPong);
            EXPECT_EQ(t->easeType(), eng::EaseType::easeOutElastic);
            EXPECT_EQ(t->length(), 0.5f);
        }
        w->destroy(marker);
        frame();
    }
}

// The column is the number at the end of the marker's name, as in `scale7`, and an empty target is
// a cell without a pulse.
struct CellCase {
    int column, level;
    std::optional<Vec3> target;
};

TEST_F(Effects, OtherMarkerColumnsAndTheirEmptyCells) {
    const CellCase cases[] = {
        {1, 1, std::nullopt},
        {1, 2, Vec3(0.69f, 0.2f, 1.92f)},
        {2, 4, Vec3(0.0195f, 0.0048f, 0.046f)},
        {3, 9, Vec3(0.0178f, 0.0052f, 0.04968f)},
        {4, 7, std::nullopt},
        {5, 10, Vec3(0.654f, 0.5785f, 0.604f)},
        {6, 8, std::nullopt},
        {6, 11, Vec3(0.878f)},
        {7, 11, Vec3(0.3597f, 0.35967f, 0.161f)},
        {8, 12, Vec3(0.5151f)},
        {9, 12, Vec3(0.6425f, 0.1875f, 1.79f)},
        {9, 13, std::nullopt},
    };
    // Asks the lookup directly, with no marker or frame, so empty cells and a level past the table
    // have to give an empty result.
    for (const CellCase& c : cases)
        EXPECT_EQ(game::levelPulseTarget(c.column, c.level), c.target) << "scale" << c.column << " level " << c.level;
}

TEST_F(Effects, MarkerFollowsThePointStageInTheEarlyLevels) {
    gm().i_CurrentLevel = 1;
    eng::GameObject* marker = make("marker");
    marker->addComponent<game::scale>();
    step(0.125f);
    gm().point = 2;  // equals the start pulse: it runs on
    step(0.125f);
    // Two steps of 0.125 s add up to 0.25. A restart at `point` 2 would show 0.125 here.
    EXPECT_NEAR(tween(marker, TweenKind::scale)->elapsed(), 0.25f, 1e-4f);

    gm().point = 3;  // replaces it, from the scale the marker has now
    // Read before the frame that replaces the tween, because the new one must begin at this size
    // for the marker not to jump.
    Vec3 now = size(marker);
    frame();
    const eng::Tween* t = tween(marker, TweenKind::scale);
    EXPECT_EQ(t->to(), Vec3(0.0195f, 0.0057f, 0.0544f));
    EXPECT_EQ(t->from(), now);
    step(0.25f);
    // The extra 1/64 is the frame in which the new pulse began. The total shows that the same
    // request, repeated on each frame, does not restart it.
    EXPECT_NEAR(tween(marker, TweenKind::scale)->elapsed(), 0.25f + 1.0f / 64.0f, 1e-4f);

    gm().point = 4;  // the requests stop; the last pulse goes on
    step(0.25f);
    EXPECT_EQ(tween(marker, TweenKind::scale)->to(), Vec3(0.0195f, 0.0057f, 0.0544f));
}

TEST_F(Effects, MarkerEnabledAtThePlacementStepOfLevelFourPulsesThroughItsFrameStep) {
    gm().i_CurrentLevel = 4;
    eng::GameObject* honey = make("honey");
    auto* pulse = honey->addComponent<game::scale>();
    // Disabled before the first frame, so nothing starts in the half second that follows.
    pulse->setEnabled(false);
    step(0.5f);
    EXPECT_EQ(tween(honey, TweenKind::scale), nullptr);

    // Level 4 has no start pulse, so a tween found after enabling can only come from the check of
    // `point` made on each frame.
    gm().point = 3;
    pulse->setEnabled(true);
    frame();
    ASSERT_NE(tween(honey, TweenKind::scale), nullptr);
    EXPECT_EQ(tween(honey, TweenKind::scale)->to(), Vec3(0.0195f, 0.0057f, 0.0544f));
    gm().point = 4;
    step(1.0f);
    EXPECT_EQ(tween(honey, TweenKind::scale)->to(), Vec3(0.0195f, 0.0057f, 0.0544f));
}

TEST_F(Effects, MarkerIgnoresThePointStageFromLevelFiveOn) {
    gm().i_CurrentLevel = 5;
    gm().point = 3;
    eng::GameObject* marker = make("marker");
    marker->addComponent<game::scale>();
    step(0.25f);
    // In an early level `point` 3 would have brought the small 0.0195 pulse; here the level's own
    // target stays.
    EXPECT_EQ(tween(marker, TweenKind::scale)->to(), Vec3(1.0545f));
}

TEST_F(Effects, MarkerEnabledASecondTimeStartsNoSecondPulse) {
    gm().i_CurrentLevel = 6;
    eng::GameObject* marker = make("marker");
    auto* pulse = marker->addComponent<game::scale>();
    step(0.25f);
    // Switching the component off leaves its tween running, and these 0.25 s count towards the
    // total.
    pulse->setEnabled(false);
    step(0.25f);
    pulse->setEnabled(true);
    step(0.25f);
    // One pulse, never restarted: 0.75 s into its back-and-forth, now on its way back.
    const eng::Tween* t = tween(marker, TweenKind::scale);
    // The direction is the telling check: a pulse restarted on enabling would also have 0.25 s
    // elapsed, but on its way out.
    EXPECT_TRUE(t->runningBack());
    EXPECT_NEAR(t->elapsed(), 0.25f, 1e-4f);
}

// One row for each component whose pulse does not depend on the level; `to` applies to all three
// axes.
struct FixedPulse {
    const char* member;
    void (*attach)(eng::GameObject&);
    float to, length;
    eng::EaseType ease;
};

TEST_F(Effects, FixedPulsesSwingToTheirUniformScale) {
    const FixedPulse pulses[] = {
        {"ScaleBtnEffect", test::attach<game::ScaleBtnEffect>, 1.05f, 0.5f, eng::EaseType::easeInOutCubic},
        {"ScaleBtnEffect1", test::attach<game::ScaleBtnEffect1>, 1.1f, 1.5f, eng::EaseType::easeInOutExpo},
        {"timescale", test::attach<game::timescale>, 2.9f, 1.0f, eng::EaseType::easeOutElastic},
    };
    for (const FixedPulse& p : pulses) {
        eng::GameObject* g = make(p.member);
        p.attach(*g);
        frame();
        const eng::Tween* t = tween(g, TweenKind::scale);
        ASSERT_NE(t, nullptr) << p.member;
        EXPECT_EQ(t->to(), Vec3(p.to)) << p.member;
        EXPECT_EQ(t->length(), p.length) << p.member;
        EXPECT_EQ(t->easeType(), p.ease) << p.member;
        EXPECT_EQ(t->loopType(), eng::LoopType::pingPong) << p.member;
        w->destroy(g);
    }
    EXPECT_EQ(w->time().timeScale(), 1.0f);  // `timescale` leaves the game's time alone
}

TEST_F(Effects, ArrowPulseSwingsOnlyTheWidthAtItsPace) {
    eng::GameObject* arrow = make("arrow");
    // Three different sizes, so a pulse that touched the wrong axis would show.
    arrow->transform().setLocalScale({1, 2, 3});
    arrow->addComponent<game::ArrowEffect>();
    frame();
    const eng::Tween* t = tween(arrow, TweenKind::scale);
    EXPECT_TRUE(t->changes(0));
    EXPECT_FALSE(t->changes(1));
    EXPECT_FALSE(t->changes(2));
    EXPECT_NEAR(t->length(), 0.2f, 1e-4f);  // 0.02 scale units at 0.1 a second
    // Five lengths of the tween go by, and height and depth must still be exactly as set.
    step(1.0f);
    EXPECT_EQ(size(arrow).y, 2.0f);
    EXPECT_EQ(size(arrow).z, 3.0f);
}

TEST_F(Effects, LevelButtonEnabledAgainKeepsBreathingAsItWas) {
    eng::GameObject* button = make("level3");
    auto* breathe = button->addComponent<game::ScaleBtnEffect>();
    breathe->setEnabled(false);
    step(0.5f);
    EXPECT_EQ(tween(button, TweenKind::scale), nullptr);  // held disabled: no breathing yet
    breathe->setEnabled(true);
    step(0.25f);
    // Off and on again with no frame between. The tween must carry on, 0.25 + 0.125 = 0.375, where
    // a restart would show 0.125.
    breathe->setEnabled(false);
    breathe->setEnabled(true);
    step(0.125f);
    EXPECT_NEAR(tween(button, TweenKind::scale)->elapsed(), 0.375f, 1e-4f);
}

TEST_F(Effects, SecondMarkerTakesTheWidePulseWhilePointIsThreeInAnyLevel) {
    struct Case {
        int level;
        Vec3 start;  // its level pulse, equal to the wide one in level 2
        bool replaced;
    };
    // In level 2 the start pulse already has the wide target, so `point` 3 asks for the same thing
    // and the tween runs on. In the other two levels the target differs and the tween is replaced.
    const Case cases[] = {{2, Vec3(0.69f, 0.2f, 1.92f), false}, {5, Vec3(0.033f), true}, {11, Vec3(0.0287f), true}};
    for (const Case& c : cases) {
        gm().i_CurrentLevel = c.level;
        gm().point = 0;
        eng::GameObject* g = make("marker");
        g->addComponent<game::scale1>();
        step(0.125f);
        EXPECT_EQ(tween(g, TweenKind::scale)->to(), c.start) << c.level;
        gm().point = 3;
        step(0.125f);
        EXPECT_EQ(tween(g, TweenKind::scale)->to(), Vec3(0.69f, 0.2f, 1.92f)) << c.level;
        // A replaced tween has run only the second 0.125 s, a kept one both steps.
        const float expected = c.replaced ? 0.125f : 0.25f;
        EXPECT_NEAR(tween(g, TweenKind::scale)->elapsed(), expected, 1e-4f) << c.level;
        w->destroy(g);
        frame();
    }
}

TEST_F(Effects, LaterMarkersPulseFromLevelNineOnOnly) {
    // One level on each side of the boundary: 8 must start nothing, and 11 must start the target
    // listed for column 7 in the table test above.
    for (int level : {8, 11}) {
        gm().i_CurrentLevel = level;
        eng::GameObject* g = make("marker");
        g->addComponent<game::scale7>();
        frame();
        if (level == 8) {
            EXPECT_EQ(tween(g, TweenKind::scale), nullptr);
        } else {
            ASSERT_NE(tween(g, TweenKind::scale), nullptr);
            EXPECT_EQ(tween(g, TweenKind::scale)->to(), Vec3(0.3597f, 0.35967f, 0.161f));
        }
        w->destroy(g);
        frame();
    }
}

}  // namespace
