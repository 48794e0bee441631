/*
 * Checks the small helpers that front-end screens share: level lock keys, button highlighting, the
 * loading bar, the switch for sprite buttons and guarded calls to the ad and sound singletons.
 * Each test builds the few objects it needs in a fresh world and calls the helpers directly,
 * without a scene. Several calls pass an empty reference or an object lacking the component; they
 * have no expectation of their own and pass by returning normally.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/frontend/FrontendHelpers.h"
#include "support/TestWorld.h"

namespace {

struct Helpers : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    void SetUp() override {
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
    }
    void TearDown() override {
        // The world is destroyed before the singletons are reset, so nothing in it can touch them
        // afterwards.
        w.reset();
        game::SoundsManager::ResetForTests();
        game::MobAdsNetwork::ResetForTests();
    }
};

TEST_F(Helpers, LevelLocksReadOnlyAStoredOneAsLocked) {
    struct Case {
        int level;
        const char* key;
        std::optional<int> stored;  // nothing: the key is missing
        bool locked;
    };
    // Only a stored 1 locks: 0, 2 and a missing key all read as open. Levels 31 and 250 show that
    // the key is built from the number without an upper limit.
    const Case cases[] = {
        {1, "LEVEL_1_LOCKED", std::nullopt, false}, {2, "LEVEL_2_LOCKED", 1, true},
        {12, "LEVEL_12_LOCKED", 0, false},          {30, "LEVEL_30_LOCKED", 2, false},
        {31, "LEVEL_31_LOCKED", 1, true},           {250, "LEVEL_250_LOCKED", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game::levelLockKey(c.level), c.key);
        if (c.stored) w->prefs().setInt(c.key, *c.stored);
        EXPECT_EQ(game::levelLocked(w->prefs(), c.level), c.locked);
        EXPECT_EQ(game::levelOpen(w->prefs(), c.level), !c.locked);
    }
    EXPECT_FALSE(w->prefs().hasKey("LEVEL_1_LOCKED")) << "reading writes nothing";
}

TEST_F(Helpers, HighlightScalesXAndYAtOnceAndKeepsZ) {
    eng::GameObject* b = w->createObject("CarMode");
    // z starts at 2 so that a helper writing all three axes alike would be caught.
    b->transform().setLocalScale({1, 1, 2});
    game::highlight(*w, "CarMode", game::kHighlighted);
    EXPECT_EQ(b->transform().localScale(), eng::Vec3(1.05f, 1.05f, 2));
    // The scale is set, not multiplied, so going back to plain gives exactly 1 after 1.05.
    game::highlight(b, game::kPlain);
    EXPECT_EQ(b->transform().localScale(), eng::Vec3(1, 1, 2));
    game::highlight(*w, "NoSuchButton", game::kHighlighted);  // skipped
    game::highlight(eng::Ref<eng::GameObject>{}, game::kHighlighted);
}

TEST_F(Helpers, LoadingBarFollowsTheLoadOnceItHasStarted) {
    eng::GameObject* filling = w->createObject("filling");
    auto* bar = filling->addComponent<eng::ClippedSprite>();
    // A quarter is neither empty nor full, so both a reset and a fill would show.
    bar->clipRect = {0, 0, 0.25f, 1};
    game::showLoadProgress(filling, std::nullopt);
    EXPECT_EQ(bar->clipRect, (eng::ClipRect{0, 0, 0.25f, 1})) << "no load yet: the bar is left as it is";

    eng::AsyncOperation load;
    // Progress is written by hand; it becomes the width of the clip rectangle, 0.4, while the
    // other sides keep their values.
    load.state()->progress = 0.4f;
    game::showLoadProgress(filling, load);
    EXPECT_EQ(bar->clipRect, (eng::ClipRect{0, 0, 0.4f, 1}));
    load.finish();
    load.state()->progress = 0.9f;  // a load reporting less than all of it once done still fills the bar
    game::showLoadProgress(filling, load);
    EXPECT_EQ(bar->clipRect, (eng::ClipRect{0, 0, 1, 1}));

    // An object without a sprite and an empty reference are both skipped.
    game::showLoadProgress(w->createObject("NoSprite"), load);
    game::showLoadProgress(eng::Ref<eng::GameObject>{}, load);
}

TEST_F(Helpers, ButtonSwitchSkipsAMissingButton) {
    eng::GameObject* g = w->createObject("Level2");
    auto* b = g->addComponent<eng::SpriteButton>();
    game::setButtonEnabled(g, false);
    // The switch acts on the button component; the object itself is not asked about.
    EXPECT_FALSE(b->enabled());
    game::setButtonEnabled(g, true);
    EXPECT_TRUE(b->enabled());
    game::setButtonEnabled(w->createObject("Plain"), false);
    game::setButtonEnabled(eng::Ref<eng::GameObject>{}, false);
}

TEST_F(Helpers, GuardedCallsReachOnlyALiveInstance) {
    int calls = 0;
    // Neither singleton exists yet, so the callback must not run and the cue must do nothing.
    game::withAds([&](game::MobAdsNetwork&) { ++calls; });
    game::clickCue();
    EXPECT_EQ(calls, 0);

    eng::GameObject* sounds = w->createObject("Sounds");
    auto* click = w->createObject("Click", sounds)->addComponent<eng::AudioSource>();
    click->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"click", 1.0f, ""});
    auto* sm = sounds->addComponent<game::SoundsManager>();
    // The sound has to be assigned here because the manager is built in code and not loaded from a
    // scene.
    sm->ButtonSound = click;
    w->createObject("Ads")->addComponent<game::MobAdsNetwork>();
    game::withAds([&](game::MobAdsNetwork&) { ++calls; });
    game::clickCue();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(click->isPlaying());

    w->destroy(sounds);
    // The frame lets the destruction take effect. The call after it must notice that the instance
    // is gone and not use the old pointer.
    w->frame(test::kDt);
    game::clickCue();  // a destroyed manager reads as missing
}

}  // namespace
