/*
 * Covers effects that act on other objects or on the components of their own: sorting children
 * under a new parent, deleting, fitting colliders, switching objects on and off, and changing a
 * light's shadows. The tests build small scenes through the shared fixture and set an effect's
 * fields before it first acts. They then either let time pass or call an operation by name, and
 * read the result from the scene. Where an effect waits, the steps stop just before and just after
 * the moment it should act.
 */
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/effects/AutoActive.h"
#include "game/effects/DeleteOverTime.h"
#include "game/effects/SortMyWayPim.h"
#include "game/effects/boas.h"
#include "game/effects/mesher.h"
#include "game/effects/misc_toogleshadows.h"
#include "game/effects/ok.h"

namespace {

using Effects = test::EffectsTest;

// Names come back in child order, so comparing the result checks the order as well as who is
// there.
std::vector<std::string> namesUnder(const eng::GameObject* g) {
    std::vector<std::string> out;
    for (const eng::GameObject* c : g->children()) out.push_back(c->name());
    return out;
}

struct EffectsSorter : Effects {
    eng::GameObject* pile = nullptr;
    eng::GameObject* sorted = nullptr;
    game::SortMyWayPim* sorter = nullptr;

    // `counted` children under the sorter's own object; `names` under the pile it reads.
    void build(int counted, std::initializer_list<const char*> names) {
        pile = make("pile");
        for (const char* n : names) make(n, {}, pile);
        // The sorter looks its destination up by name, and this test leaves NameOfParent at its
        // default, so the object must be called exactly this.
        sorted = make("RANDOMT");
        eng::GameObject* self = make("sorter");
        for (int i = 0; i < counted; ++i) make("slot", {}, self);
        sorter = self->addComponent<game::SortMyWayPim>();
        sorter->fromThis = pile;
    }
};

// By 4.9 seconds the names and the codes of their first characters are collected, but nothing has
// moved; the move falls before 5.1. "Abb" comes before "Abc" on the third character. The logged 4
// is the number of the sorter's own children, not of the objects moved.
TEST_F(EffectsSorter, MovesTheChildrenInTheOrderOfTheirFirstThreeCharacters) {
    build(4, {"Bca", "Abc", "Abb", "1ab"});
    step(4.9f);
    EXPECT_TRUE(sorted->children().empty());
    EXPECT_EQ(sorter->array1, (std::vector<std::string>{"Bca", "Abc", "Abb", "1ab"}));
    EXPECT_EQ(sorter->array2, (std::vector<int>{'B', 'A', 'A', '1'}));
    step(0.2f);
    EXPECT_EQ(namesUnder(sorted), (std::vector<std::string>{"Abb", "Abc", "Bca"}));
    EXPECT_EQ(namesUnder(pile), std::vector<std::string>{"1ab"});  // a digit is out of range
    EXPECT_TRUE(logged("4"));
}

// The three names starting with "Car" compare equal, so they keep the order of the pile even
// though "Car_0" would sort before "Car_1" in full. "Ab" has no third character, and the space in
// "a b" is out of range.
TEST_F(EffectsSorter, EqualPrefixesKeepTheirOrderAndShortOrOutOfRangeNamesStay) {
    build(6, {"zed-2", "Car_1", "Car_0", "Ab", "a b", "Car"});
    step(5.1f);
    EXPECT_EQ(namesUnder(sorted), (std::vector<std::string>{"Car_1", "Car_0", "Car", "zed-2"}));
    EXPECT_EQ(namesUnder(pile), (std::vector<std::string>{"Ab", "a b"}));
}

// The count comes from the sorter's own children and may exceed the pile: with 5 counted and 2
// present, the surplus is skipped and both still move. Without a destination or a pile nothing
// moves.
TEST_F(EffectsSorter, ABrokenSceneIsSkippedWhereItFallsShort) {
    struct Case {
        const char* what;
        int counted;
        bool withParent, withPile;
        std::vector<std::string> moved;
    };
    const Case cases[] = {
        {"the pile has fewer children than counted", 5, true, true, {"Abc", "Bca"}},
        {"no object of the parent's name", 2, false, true, {}},
        {"no pile", 2, true, false, {}},
    };
    for (const Case& c : cases) {
        build(c.counted, {"Bca", "Abc"});
        if (!c.withParent) sorted->setName("elsewhere");
        if (!c.withPile) sorter->fromThis = nullptr;
        step(5.1f);
        EXPECT_EQ(namesUnder(sorted), c.moved) << c.what;
        // Everything is removed between cases, or the destination of the first case would still be
        // found by name in the second, which is meant to have none.
        for (auto* g : {pile, sorted, sorter->gameObject()}) w->destroy(g);
        frame();
    }
}

TEST_F(Effects, DeleteOverTimeByItsTimerOrOnceItsChildrenAreGone) {
    eng::GameObject* timed = make("timed");
    timed->addComponent<game::DeleteOverTime>()->deleteAfter = 2;
    eng::GameObject* parent = make("parent");
    eng::GameObject* kid = make("kid", {}, parent);
    auto* byKids = parent->addComponent<game::DeleteOverTime>();
    byKids->deleteAfterChilderen = true;
    byKids->deleteAfter = 0.5f;  // ignored in this mode
    eng::GameObject* empty = make("empty");
    auto* emptyRule = empty->addComponent<game::DeleteOverTime>();
    emptyRule->deleteAfterChilderen = true;
    // These references turn false once their object is destroyed, whereas the plain pointers above
    // would be left dangling.
    eng::Ref<eng::GameObject> t = timed, p = parent, e = empty;

    frame();
    EXPECT_FALSE(e);  // no children from the start: gone in its first frame
    // Just over 1.8 seconds is short of the timer's 2 but well past the parent's 0.5, which shows
    // that the parent's timer is not used. The next quarter second passes the 2.
    step(1.8f);
    EXPECT_TRUE(t);
    EXPECT_TRUE(p);
    step(0.25f);
    EXPECT_FALSE(t);
    w->destroy(kid);
    frame();
    frame();
    EXPECT_FALSE(p);
}

// The walk goes depth first in child order: root, wheel, rig, then the marker. That makes the
// count 3, and everything after the marker stays as it was, so the last object keeps its Animation
// and gets no collider.
TEST_F(Effects, MesherGivesRenderedPartsAColliderStripsClipsAndStopsAtTheMarker) {
    auto mesh = std::make_shared<eng::Mesh>();
    eng::GameObject* root = make("model");
    root->addComponent<eng::MeshRenderer>();
    root->addComponent<eng::MeshFilter>()->mesh = mesh;
    eng::GameObject* wheel = make("wheel", {}, root);
    wheel->addComponent<eng::MeshRenderer>();
    wheel->addComponent<eng::BoxCollider>();
    // The rig has no renderer, so it gets no collider, but its Animation and Animator are still
    // removed.
    eng::GameObject* rig = make("rig", {}, wheel);
    rig->addComponent<eng::Animation>();
    rig->addComponent<eng::Animator>();
    eng::GameObject* stop = make("ARasdasdasdROW__", {}, root);
    stop->addComponent<eng::MeshRenderer>();
    eng::GameObject* after = make("after", {}, root);
    after->addComponent<eng::MeshRenderer>();
    after->addComponent<eng::Animation>();
    auto* prep = make("prep")->addComponent<game::mesher>();
    prep->XXX = &root->transform();
    frame();

    auto* collider = root->getComponent<eng::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->sharedMesh, mesh);
    EXPECT_EQ(wheel->getComponents<eng::Collider>().size(), 1u);  // its box only
    EXPECT_EQ(rig->getComponent<eng::Collider>(), nullptr);
    EXPECT_EQ(rig->getComponent<eng::Animation>(), nullptr);
    EXPECT_EQ(rig->getComponent<eng::Animator>(), nullptr);
    EXPECT_EQ(stop->getComponent<eng::Collider>(), nullptr);
    EXPECT_EQ(after->getComponent<eng::Collider>(), nullptr);
    EXPECT_NE(after->getComponent<eng::Animation>(), nullptr);
    EXPECT_EQ(prep->count_objects, 3);
    EXPECT_TRUE(logged("3"));
}

// Anything other than none turns to none, and none turns to soft. A light that began with hard
// shadows therefore comes back soft after two toggles.
TEST_F(Effects, ShadowToggleSwitchesBetweenSoftAndNone) {
    struct Case {
        eng::LightShadows from, once, twice;
    };
    using S = eng::LightShadows;
    for (const Case& c :
         {Case{S::Hard, S::None, S::Soft}, Case{S::None, S::Soft, S::None}, Case{S::Soft, S::None, S::Soft}}) {
        eng::GameObject* g = make("sun");
        auto* light = g->addComponent<eng::Light>();
        light->shadows = c.from;
        auto* toggle = g->addComponent<game::misc_toogleshadows>();
        toggle->call("Toggle");
        EXPECT_EQ(light->shadows, c.once);
        toggle->call("Toggle");
        EXPECT_EQ(light->shadows, c.twice);
        w->destroy(g);
    }
}

// Seven panels show the upper limit: indexes 0 to 4 are hidden, 5 and 6 stay. The list of one
// shows that fewer than five entries are accepted.
TEST_F(Effects, OkHidesItsFirstFiveObjectsAndSkipsMissingOnes) {
    auto* hide = make("ok")->addComponent<game::ok>();
    std::vector<eng::GameObject*> shown;
    for (int i = 0; i < 7; ++i) {
        shown.push_back(make("panel"));
        hide->trye.push_back(shown.back());
    }
    hide->call("end");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(shown[i]->activeSelf(), i >= 5) << i;

    auto* shortList = make("ok2")->addComponent<game::ok>();
    eng::GameObject* only = make("only");
    shortList->trye.push_back(only);
    shortList->call("end");
    EXPECT_FALSE(only->activeSelf());
}

TEST_F(Effects, AutoActiveSwitchesItsTargetAfterEachEnabling) {
    eng::GameObject* target = make("target");
    target->setActive(false);
    eng::GameObject* holder = make("holder");
    // The holder is inactive while its fields are set, because enabling is what starts the wait.
    holder->setActive(false);
    auto* later = holder->addComponent<game::AutoActive>();
    later->TargetObj = target;
    later->Delay = 1;
    holder->setActive(true);
    step(0.5f);
    later->setEnabled(false);
    // Disabling does not cancel the first wait. Counted from the first enabling, the waits end at
    // 1 and 1.5 seconds: the target is off at 0.95, on at 1.05, and on again at 1.55 after the
    // test switched it off in between.
    later->setEnabled(true);  // a second, independent wait
    step(0.45f);
    EXPECT_FALSE(target->activeSelf());
    step(0.1f);
    EXPECT_TRUE(target->activeSelf());
    target->setActive(false);
    step(0.5f);
    EXPECT_TRUE(target->activeSelf());

    later->activeStatus = game::AutoActive::DeActive;
    later->setEnabled(false);
    later->setEnabled(true);
    step(1.05f);
    EXPECT_FALSE(target->activeSelf());
}

// The part is switched on again before each frame, so the test fails if the effect acts only once
// at its start.
TEST_F(Effects, BoasLeavesItsPartOffAtTheEndOfEveryFrame) {
    eng::GameObject* part = make("part");
    make("boas")->addComponent<game::boas>()->part = part;
    for (int i = 0; i < 3; ++i) {
        part->setActive(true);
        frame();
        EXPECT_FALSE(part->activeSelf());
    }
}

}  // namespace
