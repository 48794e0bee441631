/*
 * Runs a small world one frame at a time and compares the callbacks it made with an expected
 * string. The fixture's recorders share one journal, so the joined text shows order across objects
 * as well as within one. A typical test builds inactive objects, sets hooks or flags, switches the
 * objects on, then steps frames and clears the journal between phases. The two Time tests make
 * their own worlds and look at the frame delta, fixed steps and time scale instead.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestWorld.h"

using test::Journal;
using test::Recorder;

namespace {

struct Lifecycle : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    Journal j;

    // The journal is set after addComponent returns, so a callback made inside that call leaves no
    // line: note() skips a null journal.
    Recorder* add(eng::GameObject* g, const std::string& id) {
        auto* r = g->addComponent<Recorder>();
        r->journal = &j;
        r->id = id;
        return r;
    }
    // Builds an inactive object so callbacks start only when it is switched on.
    Recorder* prepared(const std::string& id, eng::GameObject* parent = nullptr) {
        auto* g = w->createObject(id, parent, false);
        return add(g, id);
    }
};

TEST_F(Lifecycle, FirstFrameOrder) {
    auto* r = prepared("a");
    // Awake and enable run inside setActive, before any frame; start waits for the next frame.
    r->gameObject()->setActive(true);
    EXPECT_EQ(j.joined(), "a.awake a.enable");
    j.clear();
    w->frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(j.joined(), "a.start a.fixed a.update a.late");
    j.clear();
    w->frame(0.001f);  // no fixed step this frame
    EXPECT_EQ(j.joined(), "a.update a.late");
}

TEST_F(Lifecycle, EnablingDuringStartStartsTheOtherBeforeItsUpdate) {
    auto* a = prepared("a");
    auto* b = add(a->gameObject(), "b");
    // Disabled before activation, b is awoken but not enabled, so only a's start hook can enable
    // it.
    b->setEnabled(false);
    a->onStart = [&](Recorder&) { b->setEnabled(true); };
    a->gameObject()->setActive(true);
    j.clear();
    w->frame(0.001f);
    // Both starts come before the first update, so the start phase also picks up a behaviour
    // enabled while it runs.
    EXPECT_EQ(j.joined(), "a.start b.enable b.start a.update b.update a.late b.late");
}

TEST_F(Lifecycle, DestroyedDuringCreationGetsNoFurtherCallbacks) {
    auto* a = prepared("a");
    add(a->gameObject(), "b");
    a->onAwake = [&](Recorder& self) { w->destroy(self.gameObject()); };
    a->gameObject()->setActive(true);
    test::frames(*w, 2);
    // b follows a in component order and never wakes; a gets neither enable nor destroy.
    EXPECT_EQ(j.joined(), "a.awake");
    EXPECT_EQ(w->find("a"), nullptr);
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenAndReactivationDoesNotRestart) {
    auto* p = prepared("p");
    auto* c = prepared("c", p->gameObject());
    // The child is on by itself but its parent is not, so nothing is journaled until the parent
    // goes active; then the parent's callbacks come first.
    c->gameObject()->setActive(true);
    p->gameObject()->setActive(true);
    EXPECT_EQ(j.joined(), "p.awake p.enable c.awake c.enable");
    w->frame(0.001f);
    j.clear();
    p->gameObject()->setActive(false);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    // This frame adds nothing to the expected string, which goes straight from c.disable to
    // p.enable.
    w->frame(0.001f);
    p->gameObject()->setActive(true);
    w->frame(0.001f);
    EXPECT_EQ(j.joined(), "p.disable c.disable p.enable c.enable p.update c.update p.late c.late");
}

TEST_F(Lifecycle, DisabledBehaviourIsAwokenButNotStarted) {
    auto* a = prepared("a");
    a->setEnabled(false);
    a->gameObject()->setActive(true);
    test::frames(*w, 2);
    EXPECT_EQ(j.joined(), "a.awake");
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* a = prepared("a");
    auto* child = prepared("child", a->gameObject());
    child->gameObject()->setActive(true);
    a->gameObject()->setActive(true);
    // Raw pointers would dangle once the frame ends; a Ref turns false instead.
    eng::Ref<eng::GameObject> ref(a->gameObject());
    eng::Ref<eng::GameObject> childRef(child->gameObject());
    w->frame(0.001f);
    j.clear();
    bool readable = false;
    auto* killer = w->createObject("killer");
    auto* k = add(killer, "k");
    k->onUpdate = [&](Recorder&) {
        if (!ref) return;
        w->destroy(ref.get());
        w->destroy(ref.get());  // twice does nothing more
        w->destroy(static_cast<eng::GameObject*>(nullptr));
        // The object is still whole within the callback that destroyed it.
        readable = ref && ref->name() == "a";
    };
    w->frame(0.001f);
    EXPECT_TRUE(readable);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(j.count("a.destroy"), 1);
    EXPECT_NE(j.joined().find("child.destroy"), std::string::npos);
}

TEST_F(Lifecycle, TimeScaleZeroKeepsUpdatesButHoldsFixedSteps) {
    auto* a = prepared("a");
    a->gameObject()->setActive(true);
    w->frame(0.02f);
    j.clear();
    // At scale 1 the five frames of 0.02 below would bring fixed steps.
    w->time().setTimeScale(0.0f);
    std::vector<float> deltas;
    a->onUpdate = [&](Recorder& self) { deltas.push_back(self.time().deltaTime()); };
    test::frames(*w, 5, 0.02f);
    EXPECT_EQ(j.count("a.fixed"), 0);
    EXPECT_EQ(j.count("a.update"), 5);
    for (float d : deltas) EXPECT_EQ(d, 0.0f);
}

TEST(Time, DeltaIsCappedScaledAndFixedInsideFixedSteps) {
    auto w = test::makeWorld();
    struct Case {
        float scale, dt, delta;
        int fixedSteps;
    };
    const Case cases[] = {
        {1.0f, 0.02f, 0.02f, 1},
        {1.0f, 1.0f, 1.0f / 3.0f, 16},  // capped at a third of a second
        {0.5f, 0.04f, 0.02f, 1},
        {0.2f, 0.1f, 0.02f, 1},
    };
    for (const Case& c : cases) {
        auto world = test::makeWorld();
        auto* g = world->createObject("g", nullptr, false);
        int fixed = 0;
        float fixedDelta = -1;
        struct Counter : eng::Behaviour {
            int* n;
            float* d;
            // Inside a fixed step deltaTime() reads the step, 0.02, not the frame's delta; after
            // frame() it reads the frame's again.
            void fixedUpdate() override { ++*n, *d = time().deltaTime(); }
        };
        auto* counter = g->addComponent<Counter>();
        counter->n = &fixed;
        counter->d = &fixedDelta;
        g->setActive(true);
        world->time().setTimeScale(c.scale);
        // A frame of 1.0 counts as 0.3333, and 0.3333 / 0.02 = 16.67 gives 16 whole steps. With
        // scale 0.5, 0.04 becomes 0.02, one step.
        world->frame(c.dt);
        EXPECT_NEAR(world->time().deltaTime(), c.delta, 1e-6f) << c.dt;
        EXPECT_EQ(fixed, c.fixedSteps) << c.dt;
        if (fixed) {
            EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
        }
    }
    w->frame(0.01f);
    EXPECT_EQ(w->time().frameCount(), 1u);
}

TEST(Time, ScalePersistsAcrossSceneLoads) {
    // A scene of its own: the shipped ones carry game components this binary lacks.
    test::TempDir dir;
    dir.write("empty.json", R"({ "objects": [] })");
    auto w = test::makeWorld();
    w->time().setTimeScale(0.0f);
    ASSERT_TRUE(w->loadSceneFile(dir.file("empty.json")));
    EXPECT_EQ(w->time().timeScale(), 0.0f);
}

}  // namespace
