/*
 * Drives the tween library through its free functions and checks objects after a known stretch of
 * game time. Several tests walk a table of cases, give each case its own object and compare a
 * position, scale, angle or length with a value worked out by hand. Callbacks are seen through
 * probes, which count calls and can start another tween from a hook. Objects of earlier cases can
 * stay in the world, so those tests look a tween up by object and kind rather than count them all.
 */
#include "TweenFixture.h"

#include <cmath>

#include "engine/core/GameObject.h"

using eng::EaseType;
using eng::LoopType;
using eng::TweenArgs;
using eng::TweenKind;
using eng::Vec3;

namespace {

using Tweens = test::TweenTest;

void expectNear(const Vec3& got, const Vec3& want, const char* what) {
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[a], want[a], 1e-3f) << what << " axis " << a;
}

void start(TweenKind kind, eng::GameObject& g, const TweenArgs& args) {
    switch (kind) {
        case TweenKind::move: return eng::moveTo(g, args);
        case TweenKind::rotate: return eng::rotateTo(g, args);
        case TweenKind::scale: return eng::scaleTo(g, args);
    }
}

// The child's world position is (12, 4, 6): twice its local one plus the parent's 10 on x. A world
// move to x 5 must therefore end at (5, 4, 6), with the local x changed to match.
TEST_F(Tweens, OnlyTheNamedAxesChangeInTheChosenFrame) {
    using Read = Vec3 (*)(const eng::Transform&);
    // Lambdas without captures turn into plain function pointers, so each case can carry its own
    // way of reading the result.
    const Read local = [](const eng::Transform& t) { return t.localPosition(); };
    const Read world = [](const eng::Transform& t) { return t.position(); };
    const Read scale = [](const eng::Transform& t) { return t.localScale(); };
    const Read localAngles = [](const eng::Transform& t) { return t.localEulerAngles(); };
    const Read worldAngles = [](const eng::Transform& t) { return t.eulerAngles(); };
    struct Case {
        const char* what;
        TweenKind kind;
        TweenArgs args;
        Vec3 parentEuler;
        Read read;
        Vec3 expected;
    };
    // The child stands at local (1, 2, 3) with local angles (-10, 0, 0) under a
    // parent at (10, 0, 0) of scale 2.
    const Case cases[] = {
        {"local move", TweenKind::move, {{"x", 5}, {"islocal", true}}, {}, local, {5, 2, 3}},
        {"world move", TweenKind::move, {{"x", 5}}, {}, world, {5, 4, 6}},
        {"whole point", TweenKind::move, {{"position", Vec3(4, 5, 6)}, {"isLocal", true}}, {}, local, {4, 5, 6}},
        {"scale is always local", TweenKind::scale, {{"x", 3}}, {}, scale, {3, 1, 1}},
        {"local angles keep the others as written", TweenKind::rotate, {{"y", 90}, {"islocal", true}}, {}, localAngles,
         {-10, 90, 0}},
        {"world angles under a turned parent", TweenKind::rotate, {{"x", 20}, {"y", 90}}, {0, 30, 0}, worldAngles,
         {20, 90, 0}},
    };
    for (const Case& c : cases) {
        eng::GameObject* parent = make("parent", {10, 0, 0});
        parent->transform().setLocalScale({2, 2, 2});
        parent->transform().setLocalEulerAngles(c.parentEuler);
        eng::GameObject* g = make("child", {1, 2, 3}, parent);
        g->transform().setLocalEulerAngles({-10, 0, 0});
        TweenArgs args = c.args;
        args.set("time", 1.0f);
        start(c.kind, *g, args);
        step(1.25f);
        expectNear(c.read(g->transform()), c.expected, c.what);
        EXPECT_EQ(eng::findTween(*g, c.kind), nullptr) << c.what;
        w->destroy(parent);
        w->frame(0);
    }
}

// The tween must write y alone and take x and z from the object at each step. Writing back a
// position saved at the start would undo the 7 and 3 set half-way.
TEST_F(Tweens, AxesItDoesNotNameStayFreeForOtherCode) {
    eng::GameObject* g = make("g", {1, 0, 0});
    eng::moveTo(*g, {{"y", 4}, {"time", 1}, {"islocal", true}, {"easetype", EaseType::linear}});
    step(0.5f);
    g->transform().setLocalPosition({7, g->transform().localPosition().y, 3});
    step(0.75f);
    EXPECT_EQ(g->transform().localPosition(), Vec3(7, 4, 3));
}

// Speed wins over time when both are given, and without either the run lasts 1 s. The distance is
// the straight line over the named axes: 6 and 8 give 10, and 10 / 5 = 2 s. For angles it is
// measured after the target has come nearer: 1080 becomes 720, which at 100 takes 7.2 s.
TEST_F(Tweens, LengthComesFromTimeOrFromTheDistanceOverSpeed) {
    struct Case {
        const char* what;
        TweenKind kind;
        TweenArgs args;
        float length;
    };
    const Case cases[] = {
        {"time", TweenKind::move, {{"x", 6}, {"time", 2}}, 2},
        {"units over speed", TweenKind::move, {{"x", 6}, {"y", 8}, {"speed", 5}}, 2},
        {"neither", TweenKind::move, {{"x", 6}}, 1},
        {"speed over time", TweenKind::move, {{"x", 6}, {"time", 2}, {"speed", 1}}, 6},
        {"degrees over speed", TweenKind::rotate, {{"y", 90}, {"speed", 30}}, 3},
        {"degrees after the half-turn rule", TweenKind::rotate, {{"z", 1080}, {"speed", 100}}, 7.2f},
        {"scale units over speed", TweenKind::scale, {{"x", 0.98f}, {"speed", 0.1f}}, 0.2f},
        {"zero speed", TweenKind::move, {{"x", 6}, {"speed", 0}}, 0},
        {"zero distance", TweenKind::move, {{"x", 0}, {"speed", 3}}, 0},
        {"negative time", TweenKind::move, {{"x", 6}, {"time", -1}}, 0},
    };
    for (const Case& c : cases) {
        eng::GameObject* g = make(c.what);
        start(c.kind, *g, c.args);
        const eng::Tween* t = eng::findTween(*g, c.kind);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_NEAR(t->length(), c.length, 1e-5f) << c.what;
        // A zero speed must give length 0 and not a division by zero, which would put infinity or
        // NaN into the position.
        EXPECT_TRUE(std::isfinite(x(g))) << c.what;
    }
}

TEST_F(Tweens, WithoutACurveTheRunEasesOutExponentially) {
    eng::GameObject* plain = make("plain");
    eng::GameObject* linear = make("linear");
    eng::moveTo(*plain, {{"x", 10}, {"islocal", true}});
    eng::moveTo(*linear, {{"x", 10}, {"islocal", true}, {"easetype", EaseType::linear}});
    step(0.5f);
    EXPECT_NEAR(x(plain), 9.6875f, 1e-4f);
    EXPECT_NEAR(x(linear), 5.0f, 1e-4f);
}

// The exponential curve ends 2^-10 short, which over 7.2 units would miss by about 0.007. The
// exact comparison holds only if the last step writes the end itself rather than the curve's
// value.
TEST_F(Tweens, TheLastStepLandsExactlyOnTheEndWhateverTheCurve) {
    for (int i = 0; i < eng::kEaseTypeCount; ++i) {
        eng::GameObject* g = make("g", {0.1f, 0, 0});
        eng::moveTo(*g, {{"x", 7.3f}, {"time", 0.3f}, {"islocal", true}, {"easetype", static_cast<EaseType>(i)}});
        test::run(*w, 0.35f, 1.0f / 60.0f);
        EXPECT_EQ(x(g), 7.3f) << "curve " << i;
    }
}

// After 1.25 s a loop is 0.25 into its second run, at 2.5, while ping-pong is as far into its way
// back, at 7.5. A value that is no known loop mode runs once.
TEST_F(Tweens, LoopModes) {
    struct Case {
        const char* what;
        eng::TweenValue mode;
        float at05, at125, at175;
        bool runningAtEnd;
    };
    const Case cases[] = {
        {"none", LoopType::none, 5, 10, 10, false},
        {"loop jumps back to the start", LoopType::loop, 5, 2.5f, 7.5f, true},
        {"ping-pong runs back", LoopType::pingPong, 5, 7.5f, 2.5f, true},
        {"a curve is no loop mode", EaseType::linear, 5, 10, 10, false},
        {"unknown mode", static_cast<LoopType>(9), 5, 10, 10, false},
    };
    for (const Case& c : cases) {
        eng::GameObject* g = make(c.what);
        eng::moveTo(*g, {{"x", 10}, {"time", 1}, {"islocal", true}, {"easetype", EaseType::linear}, {"looptype", c.mode}});
        step(0.5f);
        EXPECT_FLOAT_EQ(x(g), c.at05) << c.what;
        step(0.75f);
        EXPECT_FLOAT_EQ(x(g), c.at125) << c.what;
        step(0.5f);
        EXPECT_FLOAT_EQ(x(g), c.at175) << c.what;
        EXPECT_EQ(eng::findTween(*g, TweenKind::move) != nullptr, c.runningAtEnd) << c.what;
    }
}

// The first run lasts from 0.5 to 1.5 s, the way back from 2 to 3 s, and the third run begins at
// 3.5 s. During each wait the object holds the end it reached.
TEST_F(Tweens, DelayComesBeforeTheFirstRunAndBeforeEveryFurtherRun) {
    eng::GameObject* g = make();
    eng::moveTo(*g, {{"x", 10}, {"time", 1}, {"delay", 0.5f}, {"islocal", true}, {"easetype", EaseType::linear},
                     {"looptype", LoopType::pingPong}});
    const std::pair<float, float> timeline[] = {
        {0.25f, 0}, {1.0f, 5}, {1.5f, 10}, {1.75f, 10}, {2.5f, 5}, {3.0f, 0}, {3.25f, 0}, {4.0f, 5},
    };
    float now = 0;
    for (auto [at, want] : timeline) {
        step(at - now);
        now = at;
        EXPECT_FLOAT_EQ(x(g), want) << "at " << at;
    }
}

// The listener carries two probes with a component between them that lacks the operation. It must
// be passed over without keeping the second probe from its call.
TEST_F(Tweens, CompletionCallsTheOperationOnEveryComponentOfTheTargetThatHasIt) {
    eng::GameObject* mover = make("mover");
    auto* own = mover->addComponent<test::TweenProbe>();
    eng::GameObject* listener = make("listener");
    auto* first = listener->addComponent<test::TweenProbe>();
    listener->addComponent<test::Bystander>();
    auto* second = listener->addComponent<test::TweenProbe>();

    eng::moveTo(*mover, {{"x", 1}, {"time", 0.5f}, {"oncomplete", "Done"}, {"oncompletetarget", listener}});
    eng::scaleTo(*mover, {{"x", 2}, {"time", 0.5f}, {"oncomplete", "Up"}});  // no target: the tweened object
    step(0.25f);
    EXPECT_EQ(first->count("Done"), 0);
    step(0.5f);
    EXPECT_EQ(first->count("Done"), 1);
    EXPECT_EQ(second->count("Done"), 1);
    EXPECT_EQ(own->count("Done"), 0);
    EXPECT_EQ(own->count("Up"), 1);
    step(1.0f);
    EXPECT_EQ(first->count("Done"), 1);
}

// A request equal to the running tween changes nothing, not even a pause, while a different end,
// callback or callback target starts a new tween in its place. Move and rotate are kept apart, so
// the turn goes on through it all.
TEST_F(Tweens, OneTweenPerObjectAndKindAndAnIdenticalRequestIsDropped) {
    struct Case {
        const char* what;
        bool pauseFirst;
        bool differentTarget;
        TweenArgs again;
        bool replaced;
    };
    // The running tween: x 0 to 10 in 2 s, linear, with the callback "Up".
    const Case cases[] = {
        {"identical in other case and order", false, false,
         {{"OnComplete", "Up"}, {"IsLocal", true}, {"EaseType", EaseType::linear}, {"Time", 2}, {"X", 10}}, false},
        {"identical while paused", true, false,
         {{"x", 10}, {"time", 2}, {"easetype", EaseType::linear}, {"islocal", true}, {"oncomplete", "Up"}}, false},
        {"another end", false, false,
         {{"x", 12}, {"time", 2}, {"easetype", EaseType::linear}, {"islocal", true}, {"oncomplete", "Down"}}, true},
        {"another callback", false, false,
         {{"x", 10}, {"time", 2}, {"easetype", EaseType::linear}, {"islocal", true}, {"oncomplete", "Down"}}, true},
        {"another callback target", false, true,
         {{"x", 10}, {"time", 2}, {"easetype", EaseType::linear}, {"islocal", true}, {"oncomplete", "Up"}}, true},
    };
    for (const Case& c : cases) {
        eng::GameObject* g = make(c.what);
        auto* probe = g->addComponent<test::TweenProbe>();
        eng::GameObject* other = make("other");
        other->addComponent<test::TweenProbe>();
        TweenArgs first{{"x", 10}, {"time", 2}, {"easetype", EaseType::linear}, {"islocal", true}, {"oncomplete", "Up"},
                        {"oncompletetarget", g}};
        TweenArgs again = c.again;
        again.set("oncompletetarget", c.differentTarget ? other : g);
        eng::moveTo(*g, first);
        eng::rotateTo(*g, {{"y", 30}, {"time", 4}});
        // Half of the 2 s run, so the object stands at x 5 when the second request comes.
        step(1.0f);
        if (c.pauseFirst) eng::pauseTweens(*g);
        eng::moveTo(*g, again);
        const eng::Tween* t = eng::findTween(*g, TweenKind::move);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->paused(), c.pauseFirst) << c.what;
        // A replacement starts from where the object stands.
        EXPECT_FLOAT_EQ(t->from().x, c.replaced ? 5.0f : 0.0f) << c.what;
        EXPECT_NE(eng::findTween(*g, TweenKind::rotate), nullptr) << c.what;
        eng::resumeTweens(*g);
        step(2.5f);
        // The replaced tween's callback never fires.
        EXPECT_EQ(probe->count("Up"), c.replaced ? 0 : 1) << c.what;
    }
}

// The pause at 0.5 s must stop the wait as well as the move: 0.25 s of the 0.75 s delay remain
// after a second of pause.
TEST_F(Tweens, PauseHoldsResumeGoesOnAndStopEndsWithoutCallback) {
    eng::GameObject* g = make();
    auto* probe = g->addComponent<test::TweenProbe>();
    eng::moveTo(*g, {{"x", 10}, {"time", 1}, {"islocal", true}, {"easetype", EaseType::linear}, {"oncomplete", "Done"}});
    eng::scaleTo(*g, {{"x", 3}, {"time", 1}, {"delay", 0.75f}, {"easetype", EaseType::linear}});
    step(0.5f);
    eng::pauseTweens(*g);
    step(1.0f);
    EXPECT_FLOAT_EQ(x(g), 5.0f);
    EXPECT_FLOAT_EQ(eng::findTween(*g, TweenKind::scale)->delayLeft(), 0.25f);
    eng::resumeTweens(*g);
    step(0.25f);
    EXPECT_FLOAT_EQ(x(g), 7.5f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 1.0f);  // the delay just ran out
    eng::stopTweens(*g);
    EXPECT_EQ(eng::findTween(*g, TweenKind::move), nullptr);
    EXPECT_EQ(eng::findTween(*g, TweenKind::scale), nullptr);
    step(1.0f);
    EXPECT_FLOAT_EQ(x(g), 7.5f);
    EXPECT_EQ(probe->count("Done"), 0);
    EXPECT_EQ(live(), 0u);
}

// The share of the run already done is kept, not the seconds. Half of 10 s becomes half of 20 s at
// the same x of 50, and the other 50 units then take 10 s, at 5 a second.
TEST_F(Tweens, ANewLengthKeepsTheValueAndSetsThePace) {
    eng::GameObject* g = make();
    EXPECT_EQ(eng::setTweenTime(*g, 3), 0);
    eng::moveTo(*g, {{"x", 100}, {"time", 10}, {"islocal", true}, {"easetype", EaseType::linear}});
    step(5.0f);
    EXPECT_EQ(eng::setTweenTime(*g, 20), 1);
    EXPECT_FLOAT_EQ(x(g), 50.0f);
    step(5.0f);
    EXPECT_FLOAT_EQ(x(g), 75.0f);
    step(5.0f);
    EXPECT_FLOAT_EQ(x(g), 100.0f);
    EXPECT_EQ(eng::findTween(*g, TweenKind::move), nullptr);
}

// The value is written inside the request, but the callback waits for the next step, so it doesn't
// arrive while the caller is still making the request.
TEST_F(Tweens, AZeroLengthRunEndsWithinTheRequestAndCompletesAtTheNextStep) {
    eng::GameObject* g = make();
    auto* probe = g->addComponent<test::TweenProbe>();
    eng::scaleTo(*g, {{"x", 1.05f}, {"y", 1.05f}, {"time", 0}, {"oncomplete", "Done"}});
    EXPECT_EQ(g->transform().localScale(), Vec3(1.05f, 1.05f, 1));
    EXPECT_EQ(probe->count("Done"), 0);
    w->frame(test::kStep);
    EXPECT_EQ(probe->count("Done"), 1);

    // One started by a callback also completes at the step after.
    probe->hooks["Done"] = [&] { eng::moveTo(*g, {{"y", 2}, {"time", 0}, {"oncomplete", "Up"}}); };
    eng::moveTo(*g, {{"z", 1}, {"time", 0}, {"oncomplete", "Done"}});
    // One frame completes the z move, whose hook starts the y move. That one writes y at once, yet
    // its own Up waits for the next frame, which keeps a chain of zero-length moves from running
    // on within one step.
    w->frame(test::kStep);
    EXPECT_EQ(probe->count("Done"), 2);
    EXPECT_EQ(g->transform().position().y, 2.0f);
    EXPECT_EQ(probe->count("Up"), 0);
    w->frame(test::kStep);
    EXPECT_EQ(probe->count("Up"), 1);

    // With a delay the jump waits for it.
    eng::moveTo(*g, {{"x", 4}, {"time", 0}, {"delay", 0.25f}, {"islocal", true}});
    EXPECT_EQ(x(g), 0.0f);
    step(0.25f);
    EXPECT_EQ(x(g), 4.0f);
}

// A run without length uses up no time, so with no limit the loop would never leave the step.
TEST_F(Tweens, AZeroLengthLoopRunsAtMostOncePerStep) {
    eng::GameObject* g = make();
    eng::moveTo(*g, {{"x", 10}, {"time", 0}, {"islocal", true}, {"looptype", LoopType::pingPong}});
    std::vector<float> seen{x(g)};
    for (int i = 0; i < 4; ++i) {
        w->frame(test::kStep);
        seen.push_back(x(g));
    }
    // The first 10 is written by the request and still stands after the first frame. From then on
    // each frame plays one run, back to 0 or out to 10.
    EXPECT_EQ(seen, (std::vector<float>{10, 10, 0, 10, 0}));
}

// Frames at time scale 0 pass no game time. At 0.5, a second of frames gives half a second of it,
// hence x 5.
TEST_F(Tweens, RunOnGameTime) {
    eng::GameObject* g = make();
    eng::moveTo(*g, {{"x", 10}, {"time", 1}, {"islocal", true}, {"easetype", EaseType::linear}});
    w->time().setTimeScale(0);
    step(1.0f);
    EXPECT_EQ(x(g), 0.0f);
    w->time().setTimeScale(0.5f);
    step(1.0f);
    EXPECT_FLOAT_EQ(x(g), 5.0f);
}

// The tween belongs to the object, so destroying the component leaves it running. Destroying the
// parent takes the child and its tween along, without a callback.
TEST_F(Tweens, DieWithTheirObjectNotWithTheComponentThatStartedThem) {
    eng::GameObject* parent = make("parent");
    eng::GameObject* g = make("g", {}, parent);
    auto* starter = g->addComponent<test::TweenProbe>();
    eng::GameObject* listener = make("listener");
    auto* probe = listener->addComponent<test::TweenProbe>();
    eng::moveTo(*g, {{"x", 10}, {"time", 1}, {"islocal", true}, {"oncomplete", "Done"}, {"oncompletetarget", listener}});
    w->destroy(starter);
    step(0.5f);
    EXPECT_NE(eng::findTween(*g, TweenKind::move), nullptr);
    EXPECT_GT(x(g), 0.0f);

    w->destroy(parent);
    step(1.0f);
    EXPECT_EQ(live(), 0u);
    EXPECT_EQ(probe->count("Done"), 0);

    // A callback whose target has gone calls nothing.
    eng::GameObject* h = make("h");
    eng::moveTo(*h, {{"x", 1}, {"time", 0.5f}, {"oncomplete", "Done"}, {"oncompletetarget", listener}});
    w->destroy(listener);
    step(1.0f);
    EXPECT_EQ(x(h), 1.0f);
    EXPECT_EQ(live(), 0u);
}

// The start is first brought into 0 to 360. If the target is then more than 180 degrees away, it
// moves one turn closer, and only one: 1080 becomes 720, not 0.
TEST_F(Tweens, ARotateTargetMoreThanHalfATurnAwayComesOneTurnNearer) {
    struct Case {
        float start, target, from, to;
    };
    // From -30 to 9, the start is read as 330, the target lies 321 below it and becomes 369.
    // Exactly 180 stays as it is, while 181 becomes -179.
    const Case cases[] = {
        {0, 1080, 0, 720},     {0, 108000, 0, 107640}, {-19.2f, 25.75f, 340.8f, 385.75f}, {90, -161, 90, 199},
        {0, -30, 0, -30},      {-30, 9, 330, 369},     {0, 180, 0, 180},                   {0, 181, 0, -179},
        {350, 10, 350, 370},   {720, 30, 0, 30},       {0, -1080, 0, -720},
    };
    for (const Case& c : cases) {
        eng::GameObject* g = make();
        g->transform().setLocalEulerAngles({c.start, 0, 0});
        eng::rotateTo(*g, {{"x", c.target}, {"islocal", true}, {"time", 1}});
        const eng::Tween* t = eng::findTween(*g, TweenKind::rotate);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->from().x, c.from, 1e-3f) << c.start << " to " << c.target;
        EXPECT_NEAR(t->to().x, c.to, 1e-3f) << c.start << " to " << c.target;
    }
}

}  // namespace
