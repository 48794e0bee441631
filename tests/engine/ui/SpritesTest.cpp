/*
 * Checks three sprite components: how a clip area is cut down to what is drawn, which messages a
 * button sends, and how an animator steps through named clips. The button tests queue pointer
 * actions and run a frame before reading the receiver's calls. The animator tests advance the
 * world in steps of 0.01 seconds and read which sprite is showing.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/World.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteAnimator.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "support/TestWorld.h"

using Calls = std::vector<std::string>;

namespace {

TEST(ClippedSprite, DrawsOnlyTheClipWithinItsArea) {
    struct Case {
        eng::ClipRect clip;
        std::optional<eng::ClipRect> drawn;
    };
    // What reaches past 1 is cut off: from x 0.75 a width of 0.5 would end at 1.25, so 0.25 is
    // left, and from x 1 nothing is. An empty area gives no rectangle at all, not one of size
    // zero.
    const Case cases[] = {
        {{0, 0, 0.5f, 1}, eng::ClipRect{0, 0, 0.5f, 1}},
        {{0, 0, 1, 1}, eng::ClipRect{0, 0, 1, 1}},
        {{0, 0, 0, 1}, std::nullopt},
        {{0, 0, -0.2f, 1}, std::nullopt},
        {{0, 0, 0.5f, 0}, std::nullopt},
        {{0, 0, 1.5f, 1}, eng::ClipRect{0, 0, 1, 1}},
        {{0.75f, 0, 0.5f, 1}, eng::ClipRect{0.75f, 0, 0.25f, 1}},
        {{1, 0, 0.5f, 1}, std::nullopt},
    };
    eng::ClippedSprite s;
    for (const Case& c : cases) {
        s.clipRect = c.clip;
        EXPECT_EQ(s.drawnRect(), c.drawn) << c.clip.x << " " << c.clip.width << " " << c.clip.height;
    }
}

struct SpriteButtons : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Pointers& pointers = w->service<eng::Pointers>();
    test::UiReceiver* recv = w->createObject("Player")->addComponent<test::UiReceiver>();
    eng::SpriteButton* button = w->createObject("PauseBtn")->addComponent<eng::SpriteButton>();

    void SetUp() override {
        button->targetObject = recv->gameObject();
        button->pressMessage = "Ping";
        // Count and Name take a parameter but these messages carry none, so they are recorded as
        // Count(0) and Name().
        button->releaseMessage = "Count";
        button->clickMessage = "Name";
    }
    void click() {
        pointers.click(button->gameObject());
        w->frame(test::kDt);
    }
};

TEST_F(SpriteButtons, SendItsMessagesToItsTarget) {
    click();
    EXPECT_EQ(recv->calls, (Calls{"Ping", "Count(0)", "Name()"}));
    recv->calls.clear();
    pointers.press(button->gameObject());
    pointers.releaseOver(nullptr);
    w->frame(test::kDt);
    EXPECT_EQ(recv->calls, (Calls{"Ping", "Count(0)"})) << "released elsewhere: no click";
}

TEST_F(SpriteButtons, IgnorePressesWhileDisabledOrWithoutATarget) {
    button->setEnabled(false);
    click();
    button->onMouseDown();  // a front end calling in directly is ignored too
    EXPECT_TRUE(recv->calls.empty());

    button->setEnabled(true);
    // Only the click message is emptied; press and release still go out.
    button->clickMessage.clear();
    click();
    EXPECT_EQ(recv->calls, (Calls{"Ping", "Count(0)"})) << "an empty name sends nothing";

    recv->calls.clear();
    w->destroy(recv->gameObject());
    // This frame completes the removal, so the click meets a target that is gone and has to pass
    // without a complaint in the log.
    w->frame(test::kDt);
    click();
    EXPECT_FALSE(w->log().contains("no receiver"));
}

struct Animators : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* g = w->createObject("animation1");
    eng::Sprite* sprite = g->addComponent<eng::Sprite>();
    eng::SpriteAnimator* anim = g->addComponent<eng::SpriteAnimator>();

    void SetUp() override {
        // Each clip has a name, its sprite ids, a rate in frames per second and whether it loops.
        // At 10 a second a sprite shows for 0.1 seconds.
        anim->clips = {{"Idle", {"idle"}, 1, true}, {"Spin", {"s0", "s1", "s2"}, 10, true}, {"Once", {"o0", "o1"}, 10, false}};
        anim->defaultClip = "Spin";
    }
    void seconds(float s) { test::run(*w, s, 0.01f); }
};

TEST_F(Animators, PlayTheDefaultClipByNameAndStop) {
    EXPECT_FALSE(anim->isPlaying());
    anim->play();
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(anim->currentClip()->name, "Spin");
    EXPECT_EQ(sprite->spriteId, "s0");
    seconds(0.15f);
    EXPECT_EQ(sprite->spriteId, "s1");
    anim->play();  // already playing: goes on
    // 0.35 seconds have now passed and three sprites take 0.3, so the clip is back at s0. Had
    // play() restarted it, s0 would already be over.
    seconds(0.2f);
    EXPECT_EQ(sprite->spriteId, "s0") << "a looping clip starts over";
    anim->stop();
    // Had the clip gone on, 0.55 seconds would show s2; the unchanged s0 proves that it stopped.
    seconds(0.2f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(sprite->spriteId, "s0");

    anim->play("Once");
    // Once lasts 0.2 seconds: it is still playing at 0.15, has ended by 0.25, and leaves its last
    // sprite showing.
    seconds(0.15f);
    EXPECT_TRUE(anim->isPlaying());
    seconds(0.1f);
    EXPECT_FALSE(anim->isPlaying()) << "a clip that does not loop ends";
    EXPECT_EQ(sprite->spriteId, "o1");

    anim->play("Nope");
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(w->log().contains("Nope"));
    anim->defaultClip.clear();
    anim->play();
    EXPECT_EQ(anim->currentClip()->name, "Idle") << "without a default the first clip plays";
}

}  // namespace
