/*
 * Checks that touching a fire loses the level five seconds later, unless by then it is won, paused
 * or timed out. SetUp puts the script on the player with hidden indicators, enabled buttons and a
 * ticking timer, so that showing, hiding and silencing all appear as changes. The tests call the
 * trigger handler directly, step the world past the delay, and read the shared GameManager and the
 * dialogs.
 */
#include "support/VehicleEndFixture.h"
#include "engine/ui/Controls.h"
#include "game/levelflow/fires.h"

namespace levelflow_test {
namespace {

struct Fires : VehicleEnd {
    game::fires* script = nullptr;

    void SetUp() override {
        VehicleEnd::SetUp();
        script = player->addComponent<game::fires>();
        // Both lists come from groups(), so the names c0 and c1 exist twice; reach these objects
        // through the script's lists, not by name.
        script->fir = groups(2);
        for (const auto& f : script->fir) f->setActive(false);
        script->controls = groups(4);
        for (const auto& c : script->controls) c->addComponent<eng::Button>();
        script->timer = w->find("TimerText");
        w->find("TimerText")->getComponent<eng::AudioSource>()->play();
    }
    void enterFire() { script->onTriggerEnter(thing("Fire", "fire")); }
};

TEST_F(Fires, BurningHidesTheControlsAndLosesAfterFiveSecondsWithTheCountdownRunning) {
    gm().timer = 3.0f;
    enterFire();
    EXPECT_FLOAT_EQ(gm().timer, 10.0f);
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_FALSE(hudOn());
    EXPECT_FALSE(w->find("TimerText")->getComponent<eng::AudioSource>()->isPlaying());
    for (const auto& c : script->controls) {
        EXPECT_FLOAT_EQ(scaleOf(c), 0.0f);
        EXPECT_FALSE(c->getComponent<eng::Button>()->enabled());
    }
    step(4.9f);
    EXPECT_FALSE(shown("GameOverDialog"));
    step(0.2f);
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_TRUE(gm().gameover);
    EXPECT_EQ(gm().popcheck, 1);
}

TEST_F(Fires, FurtherFiresWhileBurningScheduleNoSecondLoss) {
    enterFire();
    step(2.0f);
    enterFire();
    enterFire();
    // The first fire adds seven seconds, 100 + 7 = 107, and the later two add nothing. A second
    // loss timed from them would fall due at 2 + 5 = 7 seconds, inside the 8 stepped, and show as
    // a second cue.
    EXPECT_FLOAT_EQ(gm().timer, 107.0f);  // nothing counts down here
    step(6.0f);
    EXPECT_EQ(cues(), 1);
}

TEST_F(Fires, IndicatorFollowsTheIndicatorSet) {
    struct Case {
        int indicate;
        bool first, second;
    };
    for (Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.indicate);
        SetUp();
        gm().indicate = c.indicate;
        enterFire();
        step(kStep);
        EXPECT_EQ(script->fir[0]->activeSelf(), c.first);
        EXPECT_EQ(script->fir[1]->activeSelf(), c.second);
        TearDown();
    }
}

TEST_F(Fires, NoLossOverAWonPausedOrTimedOutLevel) {
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        SetUp();
        enterFire();
        // Set after the fire has started, so the pending loss has to respect a state that arises
        // during the delay.
        hold(h);
        step(6.0f);
        EXPECT_FALSE(shown("GameOverDialog"));
        EXPECT_FALSE(gm().gameover);
        TearDown();
    }
}

}  // namespace
}  // namespace levelflow_test
