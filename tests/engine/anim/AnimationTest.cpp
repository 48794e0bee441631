/*
 * Plays animation clips on one game object and checks which component operations their timed
 * events call, in what order and with what arguments. The clips are built in memory, the world is
 * advanced in fixed frames, and the probe's list of calls is then compared as a whole, so an
 * extra, missing or swapped call fails. The last test reads clips from JSON files in a temporary
 * data folder instead.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "support/TestWorld.h"

namespace {

// Records the operations that animation events call on its object.
struct EventProbe : eng::Behaviour {
    std::vector<std::string> calls;
    eng::Animation* anim = nullptr;
    // The stamp is the frame's game time in hundredths, rounded, not the event's own time: an
    // event at 0.25 s fires in the frame that reaches 0.3 s and is recorded as "free1@30".
    void free1() { calls.push_back("free1@" + std::to_string(static_cast<int>(time().time() * 100 + 0.5f))); }
    void amount(int n) { calls.push_back("amount " + std::to_string(n)); }
    // std::to_string writes six decimals, so 2.5 becomes "2.500000" and its first four characters
    // are "2.50".
    void speed(float f) { calls.push_back("speed " + std::to_string(f).substr(0, 4)); }
    void say(std::string s) { calls.push_back("say " + s); }
    void halt() {
        // Recorded before the stop, so that the list shows the event was reached.
        calls.push_back("halt");
        anim->stop();
    }
};

}  // namespace

// Clip events find an operation by the string given here, so these names must match the function
// names used in the tests' events.
ENG_COMPONENT(EventProbe, eng::Behaviour) {
    c.op("free1", &EventProbe::free1);
    c.op("amount", &EventProbe::amount);
    c.op("speed", &EventProbe::speed);
    c.op("say", &EventProbe::say);
    c.op("halt", &EventProbe::halt);
}

namespace {

std::shared_ptr<eng::AnimationClip> clipOf(const char* name, float length, std::vector<eng::AnimationEvent> events = {},
                                           eng::WrapMode wrap = eng::WrapMode::Once) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = name;
    c->length = length;
    c->wrapMode = wrap;
    c->events = std::move(events);
    return c;
}

// Members are initialised in the order they are declared: the world first, then the object made
// from it, then its two components.
struct Animations : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* g = w->createObject("Farmer", nullptr, false);
    eng::Animation* anim = g->addComponent<eng::Animation>();
    EventProbe* probe = g->addComponent<EventProbe>();

    // The object is switched on last, once the probe has its Animation and automatic play is off;
    // each test then decides when a clip starts.
    void SetUp() override {
        probe->anim = anim;
        anim->playAutomatically = false;
        g->setActive(true);
    }
    // Frames of 0.1 s: event times land between frames, never on them.
    void step(int n) { test::frames(*w, n, 0.1f); }
};

// Covers the edges of a clip: an event at 0 and one at exactly the clip's length both fire. The
// two events at 0.55 s fire in the order they were listed, and the 13 frames (1.3 s) run past the
// end, so the clip has stopped.
TEST_F(Animations, EventsCallOperationsByNameAtTheirTimes) {
    anim->clips = {clipOf("Take 001", 1.0f,
                          {{0.0f, "say", std::string("begin")},
                           {0.25f, "free1", {}},
                           {0.55f, "amount", 5},
                           {0.55f, "speed", 2.5f},
                           {1.0f, "say", std::string("end")}})};
    ASSERT_TRUE(anim->play("Take 001"));
    step(3);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say begin", "free1@30"}));
    step(10);
    EXPECT_EQ(probe->calls,
              (std::vector<std::string>{"say begin", "free1@30", "amount 5", "speed 2.50", "say end"}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Animations, LoopingClipFiresItsEventsEveryRound) {
    anim->clips = {clipOf("Walk", 0.5f, {{0.2f, "amount", 1}}, eng::WrapMode::Loop)};
    anim->play("Walk");
    step(16);  // 1.6 s: rounds at 0.2, 0.7, 1.2
    EXPECT_EQ(probe->calls.size(), 3u);
    EXPECT_TRUE(anim->isPlaying("Walk"));
    // 1.6 s is three full rounds of 0.5 s and 0.1 s of the fourth, whose event at 0.2 s is not yet
    // due.
    EXPECT_NEAR(anim->playbackTime(), 0.1f, 1e-3f);
}

TEST_F(Animations, PlayingTheClipThatPlaysDoesNotRestartIt) {
    anim->clips = {clipOf("Walk", 5.0f, {}, eng::WrapMode::Loop), clipOf("Idle", 5.0f)};
    anim->play("Walk");
    step(10);
    // Ten frames have brought the clip to 1.0 s; a restart here would put it back to 0.
    anim->play("Walk");
    EXPECT_NEAR(anim->playbackTime(), 1.0f, 1e-3f);
    anim->play("Idle");
    EXPECT_FALSE(anim->isPlaying("Walk"));
    EXPECT_TRUE(anim->isPlaying("Idle"));
    EXPECT_FLOAT_EQ(anim->playbackTime(), 0.0f);
    anim->stop("Walk");  // not playing: nothing happens
    EXPECT_TRUE(anim->isPlaying("Idle"));
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Animations, EventThatStopsTheClipEndsItsStep) {
    // The first event stops the clip from inside its own callback, so the one at 0.15 s must not
    // be called in any of the five frames.
    anim->clips = {clipOf("Attack", 1.0f, {{0.1f, "halt", {}}, {0.15f, "amount", 9}})};
    anim->play("Attack");
    step(5);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"halt"}));
}

TEST_F(Animations, DefaultClipPlaysWhenEnabledAndUnknownNamesAreLogged) {
    anim->clip = clipOf("Ice cream Cycle", 2.0f);
    anim->playAutomatically = true;
    // The fixture switched the object on while automatic play was off, so it has to go off and on
    // again for the default clip to start.
    g->setActive(false);
    g->setActive(true);
    EXPECT_TRUE(anim->isPlaying("Ice cream Cycle"));
    // A failed play returns false and logs the name, but leaves the clip that was playing
    // untouched.
    EXPECT_FALSE(anim->play("Death"));
    EXPECT_TRUE(w->log().contains("has no clip named \"Death\""));
    EXPECT_TRUE(anim->isPlaying("Ice cream Cycle"));
    g->setActive(false);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Animations, GameTimeDrivesPlayback) {
    anim->clips = {clipOf("Walk", 1.0f, {{0.5f, "amount", 1}})};
    anim->play("Walk");
    w->time().setTimeScale(0.0f);
    // Twenty frames would be 2 s, twice the clip's length, yet at time scale 0 neither the event
    // nor the end is reached.
    step(20);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(anim->isPlaying());
}

TEST(AnimationClips, ReadFromFilesByPath) {
    // Declared before the world, so the folder is removed only after the world that reads from it
    // is gone.
    test::TempDir dir;
    dir.write("resources/animations/lady/Walk.json",
              R"({ "length": 1.5, "wrap": "loop", "events": [ { "time": 1.0, "function": "b" }, { "time": 0.5, "function": "a", "argument": "x" } ] })");
    dir.write("resources/animations/Bad.json", R"({ "length": 1, "events": [ { "time": 0.5, "function": "a", "argument": [1] } ] })");
    dir.write("resources/animations/NoTime.json", R"({ "length": 1, "events": [ { "function": "a" } ] })");
    eng::WorldConfig c;
    c.dataDir = dir.path();
    c.prefsPath = ":memory:";
    eng::World w(c);
    // The path is relative to resources/animations and has no extension; the clip takes its name
    // from the last part alone.
    auto walk = eng::loadAnimationClip(w, "lady/Walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->name, "Walk");
    EXPECT_EQ(walk->wrapMode, eng::WrapMode::Loop);
    ASSERT_EQ(walk->events.size(), 2u);
    EXPECT_EQ(walk->events[0].function, "a");  // in time order
    EXPECT_EQ(std::get<std::string>(walk->events[0].argument), "x");
    // A faulty file gives a null clip, and the log names the file and the JSON path of the value
    // at fault.
    EXPECT_EQ(eng::loadAnimationClip(w, "Bad"), nullptr);
    EXPECT_TRUE(w.log().contains("Bad.json: $.events[0].argument: expected a whole number, a number or a string"));
    EXPECT_EQ(eng::loadAnimationClip(w, "NoTime"), nullptr);
    EXPECT_TRUE(w.log().contains("NoTime.json: $.events[0]: an event needs a time"));
}

}  // namespace
