/*
 * Checks the object model through worlds built anew in each test: lookup by name and tag, handles,
 * parenting, component queries, messages, the class registry, copying and transform angles. Tests
 * that need a generic component use Recorder, whose registered fields and operations give
 * messages, registry and copies something to act on. Destroys take effect at the end of a frame,
 * so a handle is checked after frame() has run. Refused operations are checked twice, by the
 * unchanged state and by the line in the world's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Recorder.h"
#include "support/TestWorld.h"

using test::Recorder;

namespace {

TEST(Find, FirstActiveInSceneOrderAndChildByNameSeesInactive) {
    auto w = test::makeWorld();
    auto* a1 = w->createObject("Twin");
    auto* a2 = w->createObject("Twin");
    auto* parent = w->createObject("Parent");
    auto* hidden = w->createObject("Hidden", parent, false);
    w->createObject("Leaf", hidden);

    // Both twins are active, so the one created first wins.
    EXPECT_EQ(w->find("Twin"), a1);
    a1->setActive(false);
    EXPECT_EQ(w->find("Twin"), a2);
    // Switching a1 off and on does not cost it its place ahead of a2.
    a1->setActive(true);
    EXPECT_EQ(w->find("Twin"), a1);
    EXPECT_EQ(w->find("Hidden"), nullptr);
    EXPECT_EQ(w->find("Leaf"), nullptr);  // active itself, but under an inactive parent
    EXPECT_EQ(parent->childByName("Hidden"), hidden);
    // A slash walks down one level per part, and inactive objects on the way do not stop it.
    EXPECT_NE(parent->childByName("Hidden/Leaf"), nullptr);
    EXPECT_EQ(parent->childByName("Nope"), nullptr);
    EXPECT_EQ(w->find("twin"), nullptr);  // names are exact

    // The new name is found at once and the old one no longer matches, with no frame in between.
    a2->setName("Renamed");
    a1->setActive(false);
    EXPECT_EQ(w->find("Twin"), nullptr);
    EXPECT_EQ(w->find("Renamed"), a2);
}

TEST(Find, TagsAreCaseSensitive) {
    auto w = test::makeWorld();
    auto* p = w->createObject("p");
    p->setTag("Player");
    EXPECT_TRUE(p->compareTag("Player"));
    EXPECT_FALSE(p->compareTag("player"));
    EXPECT_EQ(w->findWithTag("Player"), p);
    EXPECT_EQ(w->findWithTag("player"), nullptr);
    auto* q = w->createObject("q");
    q->setTag("Player");
    EXPECT_EQ(w->findAllWithTag("Player").size(), 2u);
}

TEST(Handles, EmptyAfterDestroyAndAfterSceneUnload) {
    auto w = test::makeWorld();
    auto* g = w->createObject("g");
    auto* r = g->addComponent<Recorder>();
    eng::Ref<eng::GameObject> go(g);
    eng::Ref<Recorder> comp(r);
    // A handle to a derived component converts to one of its base, and both empty together.
    eng::Ref<eng::Behaviour> asBase = comp;
    EXPECT_TRUE(go && comp && asBase);
    // Destroying a component leaves its object alive, so go stays set while comp and asBase empty.
    w->destroy(r);
    w->frame(test::kDt);
    EXPECT_TRUE(go);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(g->getComponent<Recorder>(), nullptr);

    auto* kept = w->createObject("kept");
    // The load below drops g but leaves this object, at the same address.
    w->dontDestroyOnLoad(kept);
    // A scene of its own: the shipped ones carry game components this binary lacks.
    test::TempDir dir;
    dir.write("empty.json", R"({ "objects": [] })");
    ASSERT_TRUE(w->loadSceneFile(dir.file("empty.json")));
    EXPECT_FALSE(go);
    EXPECT_EQ(w->find("kept"), kept);
}

TEST(Handles, ListsReadEmptyPastTheirEnd) {
    auto w = test::makeWorld();
    eng::RefList<eng::GameObject> list{w->createObject("a")};
    EXPECT_TRUE(list[0]);
    // Reading past either end gives an empty handle, so callers need no size check first; at()
    // gives null in the same way.
    EXPECT_FALSE(list[1]);
    EXPECT_FALSE(list[-1]);
    EXPECT_EQ(list.at(7), nullptr);
}

TEST(Hierarchy, ReparentingKeepsWorldPoseAndAppendsAsLastChild) {
    auto w = test::makeWorld();
    auto* a = w->createObject("a");
    auto* b = w->createObject("b");
    auto* c = w->createObject("c", a);
    a->transform().setPosition({10, 0, 0});
    b->transform().setPosition({0, 5, 0});
    // The new parent is turned as well as moved, so keeping c's world pose takes a new local
    // rotation and position, not just an offset.
    b->transform().setLocalEulerAngles({0, 90, 0});
    auto* d = w->createObject("d", b);
    c->transform().setPosition({11, 0, 0});
    // Under a, c sits at local (1, 0, 0). World (11, 0, 0) seen from b is (11, -5, 0) away, which
    // b's quarter turn makes local (0, -5, 11).
    c->setParent(b);
    EXPECT_EQ(b->children().back(), c);
    EXPECT_EQ(b->children().front(), d);
    eng::Vec3 p = c->transform().position();
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    // This puts a below c, so the next call would make c a child of its own descendant. It leaves
    // c under b and logs the refusal.
    a->setParent(c);
    c->setParent(a);  // would make a cycle: refused
    EXPECT_EQ(c->parent(), b);
    EXPECT_TRUE(w->log().contains("descendant"));
}

TEST(Components, ByTypeInChildrenAndInParents) {
    auto w = test::makeWorld();
    auto* root = w->createObject("root");
    auto* mid = w->createObject("mid", root, false);
    auto* leaf = w->createObject("leaf", mid);
    auto* r = leaf->addComponent<Recorder>();
    // The search skips inactive objects unless it is passed true, as in the next line.
    EXPECT_EQ(root->getComponentInChildren<Recorder>(), nullptr);  // inactive branch
    EXPECT_EQ(root->getComponentInChildren<Recorder>(true), r);
    // The search towards the parents starts at the object itself, so leaf's own transform is the
    // answer.
    EXPECT_EQ(leaf->getComponentInParent<eng::Transform>(), &leaf->transform());
    // Three are root, mid and leaf: the starting object counts here too.
    EXPECT_EQ(root->getComponentsInChildren<eng::Transform>(true).size(), 3u);
    EXPECT_EQ(leaf->getComponent("Recorder"), r);
    // A base class name also matches components derived from it.
    EXPECT_EQ(leaf->getComponent("Behaviour"), r);
    EXPECT_EQ(leaf->addComponent("NoSuchType"), nullptr);
}

TEST(Messages, ReachEveryComponentWithTheOperationAndConvertArguments) {
    auto w = test::makeWorld();
    auto* g = w->createObject("g");
    // No journal is set on these two, so SetValue stores its number and writes no line.
    auto* a = g->addComponent<Recorder>();
    auto* b = g->addComponent<Recorder>();
    // The result is the number of components that took the message, here both recorders.
    EXPECT_EQ(g->sendMessage("SetValue", 4), 2);
    EXPECT_EQ(a->value, 4);
    EXPECT_EQ(b->value, 4);
    // The fraction is cut off, not rounded: 2.9 becomes 2.
    g->sendMessage("SetValue", 2.9f);  // floats become ints
    EXPECT_EQ(a->value, 2);
    // A float with no int value is refused, not converted (that would be undefined).
    for (float f : {1e10f, -3e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        // The value stays 2 from the message before, which shows that a refused argument leaves
        // the field untouched.
        g->sendMessage("SetValue", f);
        EXPECT_EQ(a->value, 2) << f;
    }
    EXPECT_TRUE(w->log().contains("wants int"));
    // An int goes to a float operation without complaint; only a lossy or unlike kind is in
    // question.
    g->sendMessage("SetSpeed", 3);
    EXPECT_FLOAT_EQ(a->speed, 3.0f);
    g->sendMessage("SetLabel", std::string("hi"));
    EXPECT_EQ(b->label, "hi");
    g->sendMessage("SetLabel", 5);  // wrong kind: logged, nothing set
    EXPECT_EQ(b->label, "hi");
    EXPECT_TRUE(w->log().contains("wants string"));
    // A message nobody handles returns 0 and is logged by name.
    EXPECT_EQ(g->sendMessage("Nothing"), 0);
    EXPECT_TRUE(w->log().contains("Nothing"));
}

TEST(Registry, DescribesComponentClasses) {
    auto names = eng::ClassRegistry::names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The entry comes from the registration in Recorder.cpp, which has to be linked into this
    // binary.
    const eng::ClassInfo* info = eng::ClassRegistry::find("Recorder");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->findOperation("Ping"), nullptr);
    // The kind follows the method's parameter: Ping() takes nothing, SetValue(int) takes an int.
    EXPECT_EQ(info->findOperation("Ping")->kind, eng::ArgKind::None);
    EXPECT_EQ(info->findOperation("SetValue")->kind, eng::ArgKind::Int);
    EXPECT_NE(info->findField("target"), nullptr);
    EXPECT_EQ(info->base(), eng::ClassRegistry::find("Behaviour"));
}

TEST(Instantiate, CopiesAreNamedCloneAndPointIntoTheCopy) {
    auto w = test::makeWorld();
    auto* src = w->createObject("Crate");
    auto* inner = w->createObject("Inner", src);
    auto* outside = w->createObject("Outside");
    auto* r = src->addComponent<Recorder>();
    r->target = inner;
    // One target lies outside the copied tree and one inside, so both treatments of a reference
    // are covered.
    r->targets = {outside, inner};
    r->value = 7;
    auto* copy = w->instantiate(*src, {1, 2, 3}, eng::Quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    auto* rc = copy->getComponent<Recorder>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->value, 7);
    // A reference into the source tree is moved to the matching object of the copy; the one to
    // outside still points at the same object.
    EXPECT_EQ(rc->target.get(), copy->childByName("Inner"));
    EXPECT_EQ(rc->targets.at(0), outside);
    EXPECT_EQ(rc->targets.at(1), copy->childByName("Inner"));
    EXPECT_FLOAT_EQ(copy->transform().position().y, 2.0f);
}

struct EulerCase {
    eng::Vec3 euler;
    eng::Vec3 forward;
};

TEST(TransformMath, EulerOrderAxesAndLookAt) {
    // Applied Z, then X, then Y; forward is +Z.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}},
        {{-90, 0, 0}, {0, 1, 0}},
        {{0, 0, 90}, {0, 0, 1}},
        {{45, 90, 0}, {0.7071f, -0.7071f, 0}},
    };
    auto w = test::makeWorld();
    auto* g = w->createObject("g");
    for (const auto& c : cases) {
        // For {45, 90, 0} the pitch takes forward from (0, 0, 1) to (0, -0.7071, 0.7071), and the
        // yaw then swings its z part onto x: (0.7071, -0.7071, 0).
        g->transform().setLocalEulerAngles(c.euler);
        eng::Vec3 f = g->transform().forward();
        EXPECT_NEAR(f.x, c.forward.x, 1e-3) << c.euler.x << "," << c.euler.y;
        EXPECT_NEAR(f.y, c.forward.y, 1e-3);
        EXPECT_NEAR(f.z, c.forward.z, 1e-3);
        EXPECT_EQ(g->transform().localEulerAngles(), c.euler);  // kept as written
    }
    g->transform().setLocalEulerAngles({0, 0, 0});
    g->transform().setPosition({0, 0, 0});
    g->transform().lookAt(eng::Vec3(5, 0, 5));
    EXPECT_NEAR(g->transform().eulerAngles().y, 45.0f, 1e-3);
    EXPECT_NEAR(g->transform().up().y, 1.0f, 1e-4);
    // Translate moves along the object's own axes: sqrt(2) forward at a yaw of 45 lands on (1, 0,
    // 1).
    g->transform().translate({0, 0, std::sqrt(2.0f)});
    EXPECT_NEAR(g->transform().position().x, 1.0f, 1e-4);
    g->transform().setLocalEulerAngles({10, 0, 0});
    // 10 + 350 reads back as 360, not as 0.
    g->transform().rotate({350, 0, 0});
    EXPECT_NEAR(g->transform().localEulerAngles().x, 360.0f, 1e-3);  // continues from what was written
    EXPECT_NEAR(eng::distance({0, 0, 0}, {3, 4, 0}), 5.0f, 1e-6);
}

}  // namespace
