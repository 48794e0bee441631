/*
 * Checks two small rotation scripts by stepping time and reading angles about x: a crane part that
 * one key keeps turning, and a pair of lids that open in sequence. The crane test reads the raw
 * angle, which grows past 360, while the lid tests fold it into one turn first.
 */
#include <cmath>

#include "engine/tween/TweenService.h"
#include "game/minigames/animation_drop_garbage.h"
#include "game/minigames/cranecontroller.h"
#include "support/GameWorld.h"

namespace {

struct CraneAndLids : test::GameWorld {
    void step(float seconds) { test::run(*w, seconds, 1.0f / 64.0f); }
    static float xOf(const eng::GameObject* g) { return g->transform().localEulerAngles().x; }
    // The attitude about x in (-180, 180]: the library turns from the angle as the engine reports it.
    static float attitudeOf(const eng::GameObject* g) {
        // Folding makes equal attitudes compare equal: 257 becomes -103 and 199 becomes -161.
        float a = std::fmod(xOf(g), 360.0f);
        if (a > 180.0f) a -= 360.0f;
        if (a <= -180.0f) a += 360.0f;
        return a;
    }
};

TEST_F(CraneAndLids, UpTurnsTheCranePartForNineMinutes) {
    eng::GameObject* part = w->createObject("Jib");
    auto* crane = w->createObject("CranePanel")->addComponent<game::cranecontroller>();
    crane->controls = {part};
    crane->up();
    const eng::Tween* t = eng::findTween(*part, eng::TweenKind::rotate);
    ASSERT_NE(t, nullptr);
    // 107640 is 108000 less one turn of 360, and at 200 degrees a second it lasts 538.2 s, just
    // under nine minutes.
    EXPECT_NEAR(t->length(), 107640.0f / 200.0f, 1e-2f);  // one turn nearer than asked
    step(2.0f);
    EXPECT_NEAR(xOf(part), 400.0f, 1.0f);
    crane->up();  // a press while it turns changes nothing
    // The same tween object must still be there; a restart would have replaced it.
    EXPECT_EQ(eng::findTween(*part, eng::TweenKind::rotate), t);
    step(1.0f);
    EXPECT_NEAR(xOf(part), 600.0f, 1.5f);
}

TEST_F(CraneAndLids, TheCranesOtherKeysAreIdle) {
    eng::GameObject* part = w->createObject("Jib");
    auto* crane = w->createObject("CranePanel")->addComponent<game::cranecontroller>();
    crane->controls = {part};
    // The keys must answer to their names even though they start no turn.
    for (const char* key : {"down", "right", "left", "up1", "down1"}) EXPECT_TRUE(crane->call(key)) << key;
    EXPECT_EQ(eng::findTween(*part, eng::TweenKind::rotate), nullptr);
    auto* bare = w->createObject("BarePanel")->addComponent<game::cranecontroller>();
    bare->up();  // no part: nothing
}

TEST_F(CraneAndLids, TheLidsOpenOneAfterTheOther) {
    eng::GameObject* lid1 = w->createObject("dhakan1");
    eng::GameObject* lid2 = w->createObject("dhakan2");
    lid1->transform().setLocalEulerAngles({10, 0, 0});
    w->createObject("Drop")->addComponent<game::animation_drop_garbage>();
    step(1.0f / 64.0f);
    EXPECT_FLOAT_EQ(attitudeOf(lid1), -90.0f);
    EXPECT_FLOAT_EQ(attitudeOf(lid2), 90.0f);
    // This stops at 5.05 s, 0.05 s before the first lid arrives. Its 13 degrees over 5 s leave it
    // just short of -103.
    step(0.1f + 5.0f - 1.0f / 64.0f - 0.05f);
    EXPECT_GT(attitudeOf(lid1), -103.0f);
    EXPECT_LT(attitudeOf(lid1), -102.0f);
    EXPECT_FLOAT_EQ(attitudeOf(lid2), 90.0f);  // the second waits for the first
    step(0.1f);
    EXPECT_NEAR(attitudeOf(lid1), -103.0f, 1e-3f);
    step(0.1f + 3.0f);
    // From 90 the second lid goes up through 180 to 199, which reads as -161. That is 109 degrees,
    // so halfway is 144.5.
    EXPECT_NEAR(attitudeOf(lid2), 90.0f + 109.0f / 2.0f, 1.5f);  // the shorter way, through 180
    step(3.1f);
    EXPECT_NEAR(attitudeOf(lid2), -161.0f, 1e-3f);
}

TEST_F(CraneAndLids, MissingLidsAreSkipped) {
    w->createObject("dhakan2");
    w->createObject("Drop")->addComponent<game::animation_drop_garbage>();
    // Longer than both openings together, so a late start of the second lid would show.
    step(12.0f);
    EXPECT_FLOAT_EQ(xOf(w->find("dhakan2")), 90.0f);  // set, but nothing turns it without the first
}

}  // namespace
