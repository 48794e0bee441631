// The stunt vehicle's bumps, jumps and empty bar.
#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/combat/damager.h"
#include "support/VehicleEndFixture.h"

namespace {

using levelflow_test::VehicleEnd;

// Puts the damager script on the fixture's player and fills its scene references before the first
// step, so its start already finds them. Tests then call the contact handlers directly and read
// the results from the script, the bar sprite and the game manager.
struct Stunt : VehicleEnd {
    game::damager* script = nullptr;
    eng::GameObject* bar = nullptr;

    void SetUp() override {
        VehicleEnd::SetUp();
        script = player->addComponent<game::damager>();
        bar = w->createObject("StuntBar");
        bar->addComponent<eng::ClippedSprite>();
        script->bar = bar;
        script->man = w->createObject("Rider");
        script->fire = w->createObject("Burning", nullptr, false);
        script->bar1 = w->createObject("BarFrame");
        script->line = w->createObject("Line");
        script->line1 = w->createObject("Line1");
        script->line2 = w->createObject("Line2");
        script->controls = groups(4);
        step(levelflow_test::kStep);  // its start
    }

    // Only gameObject is filled in the collision, so these tests cover handlers that go by the tag
    // of the other object. Each call makes a new object, so repeated bumps are separate contacts.
    void bump(const char* tag) {
        eng::GameObject* g = w->createObject(std::string("Bump-") + tag);
        g->setTag(tag);
        eng::Collision c;
        c.gameObject = g;
        script->onCollisionEnter(c);
    }
    void zone(const char* tag) { script->onTriggerEnter(thing("Zone", tag)); }
    void hit(bool collision, const char* tag) { collision ? bump(tag) : zone(tag); }
    float clipWidth() const { return bar->getComponent<eng::ClippedSprite>()->clipRect.width; }
    eng::Rigidbody& body() const { return *player->getComponent<eng::Rigidbody>(); }
    // Null when the object has no move tween, which the scenery test uses to tell that a line was
    // left alone.
    const eng::Tween* move(eng::GameObject* g) const { return eng::findTween(*g, eng::TweenKind::move); }
    // True only when each control is scaled to zero, the HUD and the bar frame are off and the
    // game-over flag is up. It does not look at the dialog, which comes later.
    bool ended() {
        for (const auto& c : script->controls)
            if (scaleOf(c) != 0.0f) return false;
        return !hudOn() && !script->bar1->activeSelf() && gm().gameover;
    }
};

TEST_F(Stunt, FourBumpsOfAnyDamagingTagEndTheLevelAfterTheirDelay) {
    struct Case {
        bool collision;
        const char* tag;
        float delay;  // to the game-over dialog
        bool riderDown;
    };
    const Case cases[] = {
        {true, "force", 0.5f, false},
        {true, "Head", 0.5f, false},
        {true, "down", 0.5f, false},
        {false, "up", 3.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Called by hand so that each row starts with a full bar. The test runner calls SetUp and
        // TearDown around the whole test as well, so both must stand being called again.
        SetUp();
        for (int k = 1; k <= 3; ++k) {
            hit(c.collision, c.tag);
            // Each hit takes a quarter: 0.75, 0.5, 0.25. The fourth, after the loop, empties the
            // bar.
            EXPECT_FLOAT_EQ(script->barprogress, 1.0f - 0.25f * k);
            EXPECT_FLOAT_EQ(clipWidth(), script->barprogress);
        }
        EXPECT_FALSE(gm().gameover);
        EXPECT_TRUE(hudOn());
        hit(c.collision, c.tag);
        EXPECT_FLOAT_EQ(script->barprogress, 0.0f);
        // No step lies between the last hit and this check, so the controls, HUD and flag must
        // change inside the contact handler itself.
        EXPECT_TRUE(ended());
        EXPECT_EQ(script->man->activeSelf(), !c.riderDown);
        // The dialog is bracketed by 0.05 s on each side of its delay: absent at 2.95 s and
        // present at 3.05 s for the "up" row.
        step(c.delay - 0.05f);
        EXPECT_FALSE(shown("GameOverDialog"));
        EXPECT_EQ(script->fire->activeSelf(), c.riderDown);
        step(0.1f);
        EXPECT_TRUE(shown("GameOverDialog"));
        EXPECT_EQ(gm().popcheck, 1);
        TearDown();
    }
}

TEST_F(Stunt, UntaggedContactsCostNothing) {
    bump("Untagged");
    zone("Untagged");
    bump("jump");  // a ramp works as a trigger only
    EXPECT_FLOAT_EQ(script->barprogress, 1.0f);
}

TEST_F(Stunt, BumpsAndRampsSpinTheVehicle) {
    struct Case {
        bool collision;
        const char* tag;
        eng::Vec3 spin;
        float health;
    };
    for (const Case& c : {Case{true, "down", {2, 2, 0}, 0.75f}, Case{false, "up", {1, 1, 1}, 0.75f},
                          Case{false, "jump", {5, 5, 5}, 1.0f}}) {
        SCOPED_TRACE(c.tag);
        SetUp();
        hit(c.collision, c.tag);
        // Read before any step, so the exact values set by the handler are compared, with no
        // damping in between.
        EXPECT_EQ(body().angularVelocity(), c.spin);
        EXPECT_FLOAT_EQ(script->barprogress, c.health);
        TearDown();
    }
}

TEST_F(Stunt, AJumpThrowsTheVehicleUpAlongItsOwnUpAxis) {
    // With 1000 kg, a force of 100000 over one step of 0.02 s gives a speed change of 2, here
    // along -x.
    body().mass = 1000.0f;
    player->transform().setEulerAngles({0, 0, 90});  // lying on its side: up is -x
    zone("jump");
    EXPECT_TRUE(w->log().contains("ok"));
    step(0.02f);
    const eng::Vec3 v = body().velocity();
    EXPECT_NEAR(v.x, -100000.0f * 0.02f / 1000.0f, 1e-2f);
    // A falling body would gain about -0.2 in this step, well outside the tolerance, so the check
    // needs a body that gravity does not pull.
    EXPECT_NEAR(v.y, 0.0f, 1e-2f);
}

TEST_F(Stunt, AJumpLowersTheLevelsSceneryAndAgainTwoSecondsLater) {
    struct Case {
        int level;
        // Targets of `line`, `line1`, `line2` right after the jump and two seconds later (NaN: not moved).
        float first[3];
        float second[3];
    };
    // NaN marks a line that must not move. It compares unequal even to itself, so the loops below
    // have to test it with isnan.
    const float none = std::nanf("");
    const Case cases[] = {
        {6, {-7.56f, -7.5f, none}, {-9.33f, -9.26f, none}},
        {10, {none, none, 4.5f}, {none, none, 2.03f}},
        {3, {-7.56f, none, none}, {-9.33f, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        gm().i_CurrentLevel = c.level;
        eng::GameObject* lines[] = {script->line.get(), script->line1.get(), script->line2.get()};
        zone("jump");
        for (eng::GameObject* l : lines) EXPECT_EQ(move(l), nullptr);  // the moves start on the next frame
        // One step starts the moves, and the tweens are then examined before their 0.1 s delay has
        // passed.
        step(levelflow_test::kStep);
        EXPECT_EQ(w->log().contains("okkk"), c.level == 10);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const eng::Tween* t = move(lines[k]);
            if (std::isnan(c.first[k])) {
                EXPECT_EQ(t, nullptr);
                continue;
            }
            ASSERT_NE(t, nullptr);
            EXPECT_FLOAT_EQ(t->to().y, c.first[k]);
            // Axis 1 is the height and axis 0 is x: the move may change the height but must leave
            // x alone.
            EXPECT_TRUE(t->changes(1));
            EXPECT_FALSE(t->changes(0));
            EXPECT_TRUE(t->isLocal());
            EXPECT_FLOAT_EQ(t->delay(), 0.1f);
            // The lines start at height 0, so the target is also the distance, covered at 5 units
            // a second: 7.56 / 5 = 1.512 s.
            EXPECT_NEAR(t->length(), std::abs(c.first[k]) / 5.0f, 1e-4f);
        }
        // With its delay the longest first move ends after about 1.61 s, so by now it is over and
        // the tween found is the second one.
        step(2.0f);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const eng::Tween* t = move(lines[k]);
            if (std::isnan(c.second[k])) {
                EXPECT_EQ(t, nullptr);
                continue;
            }
            ASSERT_NE(t, nullptr);
            EXPECT_FLOAT_EQ(t->to().y, c.second[k]);
            EXPECT_FLOAT_EQ(t->delay(), 0.0f);
            EXPECT_EQ(t->easeType(), eng::EaseType::linear);
        }
        // Leaves the second move time to finish, so the resting height can be compared and not
        // just the target.
        step(5.0f);
        for (int k = 0; k < 3; ++k)
            if (!std::isnan(c.second[k])) {
                EXPECT_FLOAT_EQ(lines[k]->transform().localPosition().y, c.second[k]);
            }
        TearDown();
    }
}

TEST_F(Stunt, AWinPauseOrTimeOverBeforeTheEndKeepsTheDialogAway) {
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        SetUp();
        for (int k = 0; k < 4; ++k) bump("force");
        EXPECT_TRUE(gm().gameover);
        // The hold comes after the bar is empty but inside the 0.5 s wait, so the state must be
        // looked at again when the dialog is due.
        hold(h);
        step(1.0f);
        EXPECT_FALSE(anyDialog());
        EXPECT_EQ(gm().popcheck, 0);
        TearDown();
    }
}

TEST_F(Stunt, FurtherContactsOnAnEmptyBarEndTheLevelOnce) {
    for (int k = 0; k < 4; ++k) bump("Head");
    // The dialog is due 0.5 s after the fourth bump. The later contacts at 0.2 s and 0.4 s fall
    // into that wait, where a second ending would add another cue.
    step(0.2f);
    bump("Untagged");
    zone("Untagged");
    step(0.2f);
    bump("force");
    // Outlasts even the longest delay, the 3 s of the "up" ending, so a late second ending would
    // be counted too.
    step(4.0f);
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_EQ(cues(), 1);
    EXPECT_EQ(gm().popcheck, 1);
}

TEST_F(Stunt, AnotherLossAlreadyReportedKeepsItsOwnDialog) {
    gm().popcheck = 1;  // a fire took the level first
    for (int k = 0; k < 4; ++k) bump("force");
    step(1.0f);
    EXPECT_EQ(cues(), 0);
}

// The references are cleared after SetUp has run the script's start, so this covers the contact
// handlers and the delayed ending. The line1 reference stays set, which shows that each one is
// checked on its own.
TEST_F(Stunt, MissingSceneObjectsAreSkipped) {
    script->bar = nullptr;
    script->man = nullptr;
    script->fire = nullptr;
    script->bar1 = nullptr;
    script->line = nullptr;
    script->line2 = nullptr;
    script->controls.clear();
    zone("jump");
    for (int k = 0; k < 4; ++k) zone("up");
    step(4.0f);
    EXPECT_TRUE(shown("GameOverDialog"));
}

}  // namespace
