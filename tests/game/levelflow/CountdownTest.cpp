/*
 * Runs the level countdown on a small hand-built world and checks what it shows and what it does
 * to the shared game state. Each test writes the time left into the manager's `timer`, advances
 * whole frames, and then reads back the text, its colour, the tick sound and the clock icon. The
 * manager outlives a test, so it is reset before and after each one. The countdown moves while
 * `b_IsTimeEnable` is set and the time scale is above zero, and the fixture sets that flag in
 * advance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/effects/Blinktext.h"
#include "game/levelflow/TimeHandler.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

using game::GameManager;
using game::TimeHandler;

// A power of two, so a float holds it exactly: 64 frames add up to one second without rounding
// error, and limits can be approached frame by frame.
constexpr float kFrame = 1.0f / 64.0f;

// The countdown text with its tick, its blinker and the clock icon beside it.
struct Countdown : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::GameObject* text = nullptr;
    eng::GameObject* icon = nullptr;
    TimeHandler* clock = nullptr;

    void SetUp() override {
        GameManager::ResetForTests();
        w = test::makeWorld();
        icon = w->createObject("TimerIcon");
        // The icon's resting size. The tests compare against 2.5 to see that the pulse has not
        // begun or has been undone.
        icon->transform().setLocalScale({2.5f, 2.5f, 2.5f});
        text = w->createObject("TimerText");
        auto* mesh = text->addComponent<eng::TextMesh>();
        auto* tick = text->addComponent<eng::AudioSource>();
        // Keeps the source silent at the start, so that ticking() becomes true just through the
        // warning.
        tick->playOnAwake = false;
        tick->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"tick", 0.5f, ""});
        text->addComponent<game::Blinktext>();
        clock = text->addComponent<TimeHandler>();
        clock->timer = mesh;
        clock->time = icon;
        gm().b_IsTimeEnable = true;
    }
    void TearDown() override {
        w.reset();
        GameManager::ResetForTests();
    }

    GameManager& gm() { return GameManager::Instance(); }
    void frame() { w->frame(kFrame); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    const std::string& shown() const { return text->getComponent<eng::TextMesh>()->text; }
    eng::Color colour() const { return text->getComponent<eng::TextMesh>()->color; }
    bool ticking() const { return text->getComponent<eng::AudioSource>()->isPlaying(); }
};

TEST(CountdownText, TwoDigitsEachWithTheSignOfNegativeValues) {
    struct Case {
        float minutes, seconds;
        const char* text;
    };
    // The sign stands in front of the two digits, so -1 becomes "-01", and values above 99 keep
    // all their digits.
    const Case cases[] = {
        {1, 5, "01:05"}, {0, 9, "00:09"}, {0, 0, "00:00"}, {-1, -1, "-01:-01"}, {4, 0, "04:00"}, {12, 59, "12:59"},
        {123, 7, "123:07"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeHandler::format(c.minutes, c.seconds), c.text);
}

TEST_F(Countdown, ShowsTheMinutesAndSecondsLeft) {
    struct Case {
        float timer;
        const char* text;
    };
    // Parts of a second are cut off, not rounded: 239.5 is 3 minutes and 59.5 seconds and reads
    // "03:59". In the last second the text is therefore already "00:00" while time is left.
    const Case cases[] = {{65.5f, "01:05"}, {9.99f, "00:09"}, {0.99f, "00:00"}, {0.5f, "00:00"}, {240.0f, "04:00"}, {239.5f, "03:59"}};
    for (const Case& c : cases) {
        // The frame takes its own length off before the text is written, so it is added here to
        // arrive at the case's value.
        gm().timer = c.timer + kFrame;
        frame();
        EXPECT_EQ(shown(), c.text) << c.timer;
        EXPECT_FLOAT_EQ(gm().timer, c.timer);
    }
}

TEST_F(Countdown, TheFirstFrameBelowZeroEndsTheGameAndLaterFramesChangeNothing) {
    // Less than one frame of 0.015625 s, so the first frame ends at about -0.0056. Rounded down,
    // minutes and seconds both become -1, which explains the odd text.
    gm().timer = 0.01f;
    frame();
    EXPECT_EQ(shown(), "-01:-01");
    EXPECT_TRUE(gm().b_IsGameOver);
    EXPECT_TRUE(gm().gameover);
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_FALSE(text->getComponent<game::Blinktext>()->enabled());
    const float left = gm().timer;
    gm().b_IsTimeEnable = true;  // only the next level start clears the game-over mark
    step(1.0f);
    EXPECT_EQ(gm().timer, left);
    EXPECT_EQ(shown(), "-01:-01");
}

TEST_F(Countdown, HoldsWhileTheCountdownIsOffOrTimeStands) {
    gm().timer = 50.0f;
    gm().b_IsTimeEnable = false;
    step(1.0f);
    EXPECT_EQ(gm().timer, 50.0f);
    gm().b_IsTimeEnable = true;
    w->time().setTimeScale(0.0f);
    step(1.0f);
    EXPECT_EQ(gm().timer, 50.0f);
    w->time().setTimeScale(1.0f);
    // 64 frames of 1/64 s take exactly one second off the 50. The frozen and disabled seconds
    // before it have taken nothing.
    step(1.0f);
    EXPECT_FLOAT_EQ(gm().timer, 49.0f);
}

TEST_F(Countdown, WarnsOnceUnderFifteenSecondsAndCalmsWhenTimeIsAdded) {
    // The first frame leaves 15 + 1/64, still calm. The next two pass 15 itself and end at 15 -
    // 1/64, under the limit.
    gm().timer = 15.0f + 2 * kFrame;
    frame();
    EXPECT_FALSE(gm().blink);
    EXPECT_EQ(icon->transform().localScale().x, 2.5f);
    step(2 * kFrame);  // 14.99..: the warning starts
    EXPECT_TRUE(gm().blink);
    EXPECT_TRUE(clock->check);
    EXPECT_TRUE(ticking());
    EXPECT_EQ(colour(), eng::Color::red());
    // The pointer is kept to compare later: a pulse restarted on each cycle would be a different
    // tween.
    const eng::Tween* pulse = eng::findTween(*icon, eng::TweenKind::scale);
    ASSERT_NE(pulse, nullptr);

    // Red 2 s, white 2 s, then the next cycle with a new tick; the pulse is the same tween throughout.
    step(2.5f);
    EXPECT_EQ(colour(), eng::Color::white());
    w->time().setTimeScale(0.0f);
    step(3.0f);  // a frozen game holds the blink where it is
    EXPECT_EQ(colour(), eng::Color::white());
    w->time().setTimeScale(1.0f);
    // 2.5 s before the freeze and 2 s after it make 4.5 s, half a second into the second cycle of
    // 4 s, so the text is red. Had the frozen 3 s counted, it would be elsewhere in the cycle.
    step(2.0f);
    EXPECT_EQ(colour(), eng::Color::red());
    EXPECT_EQ(eng::findTween(*icon, eng::TweenKind::scale), pulse);
    // Counted while the blink cycle is still running, so that its end shows as a lower number.
    const std::size_t routines = w->scheduler().routineCount();

    gm().timer += 30.0f;  // a time bonus
    frame();
    EXPECT_FALSE(gm().blink);
    EXPECT_FALSE(clock->check);
    EXPECT_FALSE(ticking());
    EXPECT_EQ(colour(), eng::Color::white());
    EXPECT_EQ(icon->transform().localScale().x, 2.5f);
    // Half a second of the second cycle had passed, so about 3.5 s remain and 4 s cover them.
    step(4.0f);  // the running cycle ends at its next start
    EXPECT_LT(w->scheduler().routineCount(), routines);
    EXPECT_EQ(colour(), eng::Color::white());
}

TEST_F(Countdown, TimeThatIsNotANumberCountsAsCalm) {
    // Every ordered comparison with NaN is false, so "under fifteen seconds" does not hold and the
    // calm branch is taken. `blink` is set by hand so that its clearing can be seen.
    gm().timer = std::numeric_limits<float>::quiet_NaN();
    gm().blink = true;
    frame();
    EXPECT_FALSE(gm().blink);
    EXPECT_FALSE(clock->check);
}

}  // namespace
