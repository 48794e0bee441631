/*
 * Checks two colour blinkers against the clock, and a light script that must change nothing. The
 * timer text follows the shared gm().blink flag, read at its start and again when a new cycle is
 * due, and its cycle runs on after the component is disabled. The card prompt follows its own
 * enabled state instead and ends white. Timed samples fall inside a colour phase, so a frame more
 * or less does not change the result.
 */
#include "EffectsFixture.h"
#include "engine/render/Light.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/Blinktext.h"
#include "game/effects/lightseffect.h"

namespace {

using eng::Color;
using Effects = test::EffectsTest;

struct EffectsTimerText : Effects {
    eng::TextMesh* text = nullptr;
    game::Blinktext* blinker = nullptr;
    void SetUp() override {
        Effects::SetUp();
        eng::GameObject* g = make("TimerText");
        text = g->addComponent<eng::TextMesh>();
        blinker = g->addComponent<game::Blinktext>();
    }
};

// A cycle is two seconds of red and two of white, so the samples at 1, 3 and 5 s each fall in the
// middle of a phase.
TEST_F(EffectsTimerText, BlinksRedAndWhiteTwoSecondsEachWhileTheFlagIsUp) {
    gm().blink = true;
    step(1.0f);
    EXPECT_EQ(text->color, Color::red());
    step(2.0f);
    EXPECT_EQ(text->color, Color::white());
    step(2.0f);
    EXPECT_EQ(text->color, Color::red());

    gm().blink = false;  // the cycle that finds it down (at 8 s) ends the chain, white
    step(1.5f);
    EXPECT_EQ(text->color, Color::white());
    step(2.0f);
    // At 8.5 s the chain has already ended; raising the flag again must not restart it.
    gm().blink = true;
    step(10.0f);
    EXPECT_EQ(text->color, Color::white());
}

TEST_F(EffectsTimerText, NeverBlinksWhenTheFlagIsDownAtItsStart) {
    // Black is neither blink colour, so a single blink would be noticed.
    text->color = Color::black();
    frame();
    gm().blink = true;
    step(6.0f);
    EXPECT_EQ(text->color, Color::black());
}

TEST_F(EffectsTimerText, DisablingItLetsTheWaitingCycleRunOn) {
    gm().blink = true;
    frame();
    blinker->setEnabled(false);
    step(4.5f);
    EXPECT_EQ(text->color, Color::red());  // the second cycle started after the component went off
}

// The blinker sits on one object and colours the sprite of another. It is disabled before any
// frame has run, so each test chooses the moment it starts.
struct EffectsCardPrompt : Effects {
    eng::Sprite* sprite = nullptr;
    game::BlinkEffect* blink = nullptr;
    void SetUp() override {
        Effects::SetUp();
        eng::GameObject* card = make("card");
        sprite = card->addComponent<eng::Sprite>();
        blink = make("prompt")->addComponent<game::BlinkEffect>();
        blink->mate = card;
        blink->setEnabled(false);
    }
};

TEST_F(EffectsCardPrompt, BlinksGreenAndWhiteOneSecondEachFromTheSecondFrame) {
    blink->setEnabled(true);
    frame();
    EXPECT_EQ(sprite->color, Color::white());
    frame();
    EXPECT_EQ(sprite->color, Color::green());
    // Sampled in the middle of each phase.
    const Color expected[] = {Color::green(), Color::white(), Color::green(), Color::white(), Color::green()};
    // Two frames have passed already; taking them off puts the first sample at 0.5 s and the
    // following ones at 1.5, 2.5, 3.5 and 4.5 s.
    step(0.5f - 2.0f / 64.0f);
    for (const Color& c : expected) {
        EXPECT_EQ(sprite->color, c) << w->time().time();
        step(1.0f);
    }
}

TEST_F(EffectsCardPrompt, DisabledWhileGreenTurnsWhiteAndStaysWhite) {
    blink->setEnabled(true);
    // The third phase, green, runs from 2 to 3 s, so the blinker is switched off halfway through
    // it.
    step(2.5f);
    ASSERT_EQ(sprite->color, Color::green());
    blink->setEnabled(false);
    step(1.0f);
    EXPECT_EQ(sprite->color, Color::white());
    for (int i = 0; i < 5; ++i) {
        step(1.0f);
        EXPECT_EQ(sprite->color, Color::white());
    }
    blink->setEnabled(true);  // and blinks again when enabled again
    step(0.5f);
    EXPECT_EQ(sprite->color, Color::green());
}

TEST_F(EffectsCardPrompt, EnabledAndDisabledWithinOneFrameBlinksNotAtAll) {
    sprite->color = Color::black();
    blink->setEnabled(true);
    blink->setEnabled(false);
    step(4.0f);
    // Still black, so not even the closing change to white may happen when no frame ran in
    // between.
    EXPECT_EQ(sprite->color, Color::black());
}

TEST_F(Effects, LightsEffectKeepsLookingAtItsLightAndChangesNothing) {
    eng::GameObject* lamp = make("lamp");
    auto* light = lamp->addComponent<eng::Light>();
    // The light starts off and with hard shadows, so a script that switched it or changed its
    // shadows would show.
    light->setEnabled(false);
    light->shadows = eng::LightShadows::Hard;
    auto* light1 = make("lamp1")->addComponent<eng::Light>();
    auto* fx = make("lights")->addComponent<game::lightseffect>();
    fx->lig = lamp;
    fx->lig1 = light1->gameObject();
    make("unlit")->addComponent<game::lightseffect>();  // no lights set in the scene
    step(3.5f);
    EXPECT_FALSE(light->enabled());
    EXPECT_EQ(light->shadows, eng::LightShadows::Hard);
    EXPECT_TRUE(light1->enabled());

    w->destroy(lamp);  // the light goes; the checks go on without it
    step(2.0f);
    EXPECT_TRUE(light1->enabled());
}

}  // namespace
