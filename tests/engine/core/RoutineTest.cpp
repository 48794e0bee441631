/*
 * Tests the two ways a behaviour can put work off: routines, which are coroutines the world's
 * scheduler resumes, and delayed calls to an operation by name. Both wait on game time, so a time
 * scale of zero holds them, except for a routine that waits for the next frame. They differ when
 * the object goes inactive: routines stop for good, delayed calls still run. Destroying the object
 * ends both. Each fixture owns a world and a journal, and the tests count or join the journal's
 * lines after stepping frames.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestWorld.h"

using test::Journal;
using test::Recorder;

namespace {

// A behaviour whose routines write into a journal.
struct Waiter : eng::Behaviour {
    // Has to be set before a routine starts, since the body uses it ahead of its first wait.
    Journal* j = nullptr;
    // The id is taken by value so that it lives in the coroutine; a reference could dangle after
    // the first wait.
    eng::Routine waitSeconds(std::string id, float t) {
        j->add(id + ".begin");
        co_await eng::seconds(t);
        j->add(id + ".end");
    }
    eng::Routine loop(std::string id) {
        for (;;) {
            // Waits before it writes, so starting the loop leaves no line, and each frame
            // afterwards adds one.
            co_await eng::nextFrame();
            j->add(id);
        }
    }
    eng::Routine inner() {
        co_await eng::seconds(0.1f);
        j->add("inner");
    }
    eng::Routine outer() {
        co_await inner();
        j->add("outer");
    }
    eng::Routine throws() {
        co_await eng::nextFrame();
        // Thrown after a wait, so the error surfaces while a frame resumes the routine, not in
        // startRoutine.
        throw std::runtime_error("boom");
    }
};

struct Routines : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    Journal j;
    Waiter* waiter = nullptr;
    void SetUp() override {
        waiter = w->createObject("w")->addComponent<Waiter>();
        waiter->j = &j;
    }
};

TEST_F(Routines, RunsAtOnceUpToTheFirstWaitAndOnGameTime) {
    waiter->startRoutine(waiter->waitSeconds("a", 0.5f));
    EXPECT_EQ(j.joined(), "a.begin");
    // 0.45 s stays short of the 0.5 s wait; the next run brings the total to 0.55.
    test::run(*w, 0.45f, 0.05f);
    EXPECT_EQ(j.count("a.end"), 0);
    test::run(*w, 0.1f, 0.05f);
    EXPECT_EQ(j.count("a.end"), 1);
}

TEST_F(Routines, DueInTheSameFrameResumeInTheOrderTheyBeganWaiting) {
    waiter->startRoutine(waiter->waitSeconds("late", 0.3f));
    w->frame(0.1f);
    // Due at 0.1 + 0.2 = 0.3, the same moment as the first. The frame below passes it at 0.35, so
    // who began waiting first decides.
    waiter->startRoutine(waiter->waitSeconds("early", 0.2f));
    w->frame(0.25f);  // both due now
    EXPECT_EQ(j.joined(), "late.begin early.begin late.end early.end");
}

TEST_F(Routines, TimeScaleZeroHoldsWaitsButNotNextFrame) {
    waiter->startRoutine(waiter->waitSeconds("a", 0.1f));
    waiter->startRoutine(waiter->loop("tick"));
    w->time().setTimeScale(0.0f);
    test::frames(*w, 30);
    EXPECT_EQ(j.count("a.end"), 0);
    EXPECT_EQ(j.count("tick"), 30);
    w->time().setTimeScale(1.0f);
    // The 30 held frames counted nothing towards the 0.1 s wait, which runs out only now.
    test::frames(*w, 7);
    EXPECT_EQ(j.count("a.end"), 1);
}

TEST_F(Routines, DisableKeepsThemDeactivateStopsThem) {
    waiter->startRoutine(waiter->loop("tick"));
    waiter->setEnabled(false);
    test::frames(*w, 3);
    EXPECT_EQ(j.count("tick"), 3);
    waiter->gameObject()->setActive(false);
    test::frames(*w, 3);
    // Going active again does not bring the loop back: the count stays at 3 and the scheduler
    // holds no routine.
    waiter->gameObject()->setActive(true);
    test::frames(*w, 3);
    EXPECT_EQ(j.count("tick"), 3);
    EXPECT_EQ(w->scheduler().routineCount(), 0u);
}

TEST_F(Routines, StopByHandleAndStartOnInactiveObject) {
    auto h = waiter->startRoutine(waiter->loop("tick"));
    test::frames(*w, 2);
    waiter->stopRoutine(h);
    waiter->stopRoutine(h);  // already stopped: nothing
    test::frames(*w, 2);
    EXPECT_EQ(j.count("tick"), 2);
    waiter->gameObject()->setActive(false);
    // The handle comes back false and the refusal is logged.
    EXPECT_FALSE(waiter->startRoutine(waiter->loop("never")));
    EXPECT_TRUE(w->log().contains("inactive"));
}

TEST_F(Routines, NestedRoutineRunsFirstAndErrorsAreLogged) {
    waiter->startRoutine(waiter->outer());
    // outer resumes only once inner has finished its 0.1 s wait and returned.
    test::run(*w, 0.2f);
    EXPECT_EQ(j.joined(), "inner outer");
    waiter->startRoutine(waiter->throws());
    test::frames(*w, 2);
    EXPECT_TRUE(w->log().contains("boom"));
    EXPECT_EQ(w->scheduler().routineCount(), 0u);
}

TEST_F(Routines, UntilAndAsyncOperation) {
    bool ready = false;
    eng::AsyncOperation op;
    struct Local : eng::Behaviour {
        // op is a copy, yet finish() on the test's own object ends the wait, so copies share their
        // state. flag is a reference and has to outlive the routine.
        eng::Routine waitBoth(bool& flag, eng::AsyncOperation op, Journal& jj) {
            co_await eng::until([&flag] { return flag; });
            jj.add("flag");
            co_await op;
            jj.add("op");
        }
    };
    auto* l = w->createObject("l")->addComponent<Local>();
    l->startRoutine(l->waitBoth(ready, op, j));
    test::frames(*w, 3);
    ready = true;
    // The flag lets the routine past its first wait, and it then stops at op, which is not
    // finished yet.
    test::frames(*w, 2);
    EXPECT_EQ(j.joined(), "flag");
    op.finish();
    w->frame(test::kDt);
    EXPECT_EQ(j.joined(), "flag op");
}

TEST_F(Routines, DestroyingTheObjectStopsThem) {
    waiter->startRoutine(waiter->loop("tick"));
    w->destroy(waiter->gameObject());
    test::frames(*w, 3);
    EXPECT_EQ(j.count("tick"), 1);  // the frame of the destroy still ran it
    EXPECT_EQ(w->scheduler().routineCount(), 0u);
}

// ---------------------------------------------------------------- delayed calls

struct Invokes : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    Journal j;
    Recorder* r = nullptr;
    void SetUp() override {
        // Built inactive so that the journal is in place before the recorder wakes. One frame then
        // gets start out of the way, and the clear leaves the tests an empty journal.
        auto* g = w->createObject("g", nullptr, false);
        r = g->addComponent<Recorder>();
        r->journal = &j;
        g->setActive(true);
        w->frame(test::kDt);
        j.clear();
    }
    int pings() const { return j.count("r.Ping"); }
};

TEST_F(Invokes, EachCallSchedulesOneMore) {
    r->invoke("Ping", 0.25f);
    r->invoke("Ping", 0.25f);
    EXPECT_TRUE(r->isInvoking("Ping"));
    test::run(*w, 0.2f);
    EXPECT_EQ(pings(), 0);
    test::run(*w, 0.1f);
    EXPECT_EQ(pings(), 2);
    // Without a name, isInvoking asks about any pending call.
    EXPECT_FALSE(r->isInvoking());
}

TEST_F(Invokes, HeldAtTimeScaleZero) {
    r->invoke("Ping", 0.1f);
    // Even a delay of zero waits for a frame in which game time moves.
    r->invoke("Ping", 0.0f);
    w->time().setTimeScale(0.0f);
    test::frames(*w, 60);
    EXPECT_EQ(pings(), 0);
    w->time().setTimeScale(1.0f);
    test::run(*w, 0.2f);
    EXPECT_EQ(pings(), 2);
}

TEST_F(Invokes, RunWhileDisabledOrInactiveAndDropOnDestroy) {
    r->invoke("Ping", 0.1f);
    r->setEnabled(false);
    r->gameObject()->setActive(false);
    test::run(*w, 0.2f);
    EXPECT_EQ(pings(), 1);
    // A call can also be scheduled while the object is inactive; the destroy that follows drops it
    // before it is due.
    r->invoke("Ping", 0.1f);
    w->destroy(r->gameObject());
    test::run(*w, 0.3f);
    EXPECT_EQ(pings(), 1);
}

TEST_F(Invokes, RepeatingCancelAndUnknownName) {
    r->invokeRepeating("Ping", 0.1f, 0.1f);
    // Due at 0.1, 0.2 and 0.3, so three calls fit into 0.35 s.
    test::run(*w, 0.35f);
    EXPECT_EQ(pings(), 3);
    r->cancelInvoke("Ping");
    test::run(*w, 0.5f);
    EXPECT_EQ(pings(), 3);
    // An unknown name is logged and nothing is scheduled.
    r->invoke("NoSuchOperation", 0.1f);
    EXPECT_FALSE(r->isInvoking());
    EXPECT_TRUE(w->log().contains("NoSuchOperation"));
}

}  // namespace
