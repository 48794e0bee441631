#include <vector>

#include "MachinesFixture.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/machines/liftercontroller.h"
#include "game/vehicles/machines/load.h"

namespace {

using game::liftercontroller;
using game::load;
using machines_test::Machines;

// Stands in for the vehicle's truck stages: counts the hand-backs it gets.
struct TruckStagesStandIn : eng::Behaviour {
    int handedBack = 0;
    void unhide1() { ++handedBack; }
};
ENG_COMPONENT(TruckStagesStandIn, eng::Behaviour) { c.op("unhide1", &TruckStagesStandIn::unhide1); }

// A kinematic forklift whose cargo trigger rests on the ground, with the four
// cargo objects: a stack to pick from, the cargo on the fork, the cargo set
// down and a second stack.
struct ForkliftCargo : Machines {
    eng::GameObject* forklift = nullptr;
    eng::GameObject* fork = nullptr;
    eng::GameObject* stack = nullptr;
    eng::GameObject* onFork = nullptr;
    eng::GameObject* setDown = nullptr;
    eng::GameObject* secondStack = nullptr;
    load* cargo = nullptr;

    void SetUp() override {
        Machines::SetUp();
        eng::GameObject* ground = make("Ground");
        ground->transform().setLocalPosition({0, -0.5f, 0});
        ground->addComponent<eng::BoxCollider>()->size = {200, 1, 200};

        forklift = make("Forklift");
        forklift->transform().setLocalPosition({0, 1, 0});
        auto* body = forklift->addComponent<eng::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        forklift->addComponent<eng::BoxCollider>()->size = {1.5f, 1.0f, 2.5f};
        eng::GameObject* trigger = make("CargoTrigger", forklift);
        trigger->transform().setLocalPosition({0, -0.75f, 2});
        auto* box = trigger->addComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.5f, 1.0f, 1.5f};
        fork = make("Fork", forklift);
        fork->transform().setLocalPosition({0, 0.2f, 1.5f});

        stack = make("Stack");
        onFork = make("OnFork", fork);
        onFork->setActive(false);
        setDown = make("SetDown");
        setDown->setActive(false);
        secondStack = make("SecondStack");

        cargo = forklift->addComponent<load>();
        cargo->loads = {stack, onFork, setDown, secondStack};
        cargo->up1 = fork;
        frame();
    }

    // A zone of the yard, met by the cargo trigger as it stands.
    eng::Collider& zone(const char* tag, bool at) {
        eng::GameObject* g = make(std::string("Zone_") + tag);
        g->setTag(tag);
        g->transform().setLocalPosition(at ? eng::Vec3{0, 0.25f, 2} : eng::Vec3{50, 0.25f, 50});
        auto* box = g->addComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {3, 0.5f, 3};
        return *box;
    }
    eng::Collider& thing(const char* tag) {
        eng::GameObject* g = make(std::string("Thing_") + tag);
        g->setTag(tag);
        g->transform().setLocalPosition({100, 0, 100});
        return *g->addComponent<eng::BoxCollider>();
    }

    // Which cargo objects show: stack, on the fork, set down, second stack.
    std::vector<bool> shown() const {
        return {stack->activeSelf(), onFork->activeSelf(), setDown->activeSelf(), secondStack->activeSelf()};
    }
    std::vector<bool> done() const { return {cargo->check, cargo->check1, cargo->check2}; }
};

const std::vector<bool> kAtStart{true, false, false, true};
const std::vector<bool> kAfterStage1{false, true, false, true};
const std::vector<bool> kAfterStage2{true, false, true, true};
const std::vector<bool> kAfterStage3{true, true, false, false};

struct StayCase {
    const char* tag;
    bool up, down;
    std::vector<bool> doneBefore;
    int stage;  // 0: none fires
};

TEST_F(ForkliftCargo, OneStayFiresAtMostTheFirstStageWhoseTestHolds) {
    const StayCase cases[] = {
        {"up", false, true, {false, false, false}, 1},
        {"down", false, true, {false, false, false}, 2},
        {"up1", false, true, {false, false, false}, 3},
        // The tagged half ignores the stage flags.
        {"up", false, true, {true, true, true}, 1},
        {"up1", false, true, {true, true, true}, 3},
        // `up` alone takes the first stage not done yet.
        {"Untagged", true, false, {false, false, false}, 1},
        {"Untagged", true, false, {true, false, false}, 2},
        {"Untagged", true, false, {true, true, false}, 3},
        {"Untagged", true, false, {true, true, true}, 0},
        {"down", true, false, {true, false, false}, 2},
        // `down` outside a tagged zone, or a tagged zone without `down`, does nothing.
        {"Untagged", false, true, {false, false, false}, 0},
        {"down", false, false, {false, false, false}, 0},
        {"up1", false, false, {true, true, false}, 0},
    };
    for (const StayCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.up ? " up" : "") + (c.down ? " down" : "") + " stage " +
                     std::to_string(c.stage));
        eng::Collider& other = thing(c.tag);
        for (auto* g : {stack, secondStack}) g->setActive(true);
        for (auto* g : {onFork, setDown}) g->setActive(false);
        cargo->check = c.doneBefore[0];
        cargo->check1 = c.doneBefore[1];
        cargo->check2 = c.doneBefore[2];
        holdFlags(c.up, c.down);

        cargo->onTriggerStay(other);

        const std::vector<bool>* after[] = {&kAtStart, &kAfterStage1, &kAfterStage2, &kAfterStage3};
        EXPECT_EQ(shown(), *after[c.stage]);
        std::vector<bool> expectDone = c.doneBefore;
        if (c.stage > 0) expectDone[static_cast<std::size_t>(c.stage - 1)] = true;
        EXPECT_EQ(done(), expectDone);
        // A stage hands back by clearing both flags; otherwise they stay.
        EXPECT_EQ(gm().up, c.stage == 0 && c.up);
        EXPECT_EQ(gm().down, c.stage == 0 && c.down);
        w->destroy(other.gameObject());
        frame();
    }
}

TEST_F(ForkliftCargo, EachStageHandsBackToTheTruckStagesAndLowersTheFork) {
    auto* stages = forklift->addComponent<TruckStagesStandIn>();
    eng::Collider& other = thing("Untagged");
    holdFlags(true, true);
    cargo->onTriggerStay(other);
    EXPECT_EQ(stages->handedBack, 1);
    const eng::Tween* t = eng::findTween(*fork, eng::TweenKind::move);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isLocal());
    EXPECT_EQ(t->easeType(), eng::EaseType::linear);
    EXPECT_FLOAT_EQ(t->to().y, 0.1f);
    EXPECT_NEAR(t->length(), 2.0f, 1e-5f);  // from 0.2 at 0.05 a second
    step(2.0f);
    EXPECT_FLOAT_EQ(height(fork), 0.1f);
}

TEST_F(ForkliftCargo, WithoutTruckStagesAStageStillLowersTheForkAndClearsTheFlags) {
    eng::Collider& other = thing("up");
    holdFlags(false, true);
    cargo->onTriggerStay(other);
    EXPECT_EQ(shown(), kAfterStage1);
    EXPECT_FALSE(gm().down);
    EXPECT_TRUE(w->log().contains("unhide1"));
    step(2.0f);
    EXPECT_FLOAT_EQ(height(fork), 0.1f);
}

TEST_F(ForkliftCargo, ShortCargoListFiresTheStagesWithoutTheMissingObjects) {
    cargo->loads = {stack};
    cargo->up1 = nullptr;
    eng::Collider& other = thing("Untagged");
    for (int press = 0; press < 3; ++press) {
        holdFlags(true, false);
        cargo->onTriggerStay(other);
    }
    EXPECT_EQ(done(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(stack->activeSelf());
}

// With the fork's buttons and the physics step: anything touching the trigger
// lets each raise take the next stage, once.
TEST_F(ForkliftCargo, SuccessiveRaisesOfTheForkTakeTheStagesInOrder) {
    auto* lifter = make("ForkliftPanel")->addComponent<liftercontroller>();
    lifter->up1 = fork;
    step(0.5f);  // resting on the ground: nothing set, nothing fires
    EXPECT_EQ(shown(), kAtStart);

    // Stage 2 finds the cargo on the fork and sets it down; stage 3 takes up the second stack.
    const std::vector<bool> expected[] = {
        {false, true, false, true}, {false, false, true, true}, {false, true, true, false}};
    for (const std::vector<bool>& after : expected) {
        lifter->up();
        step(0.1f);
        EXPECT_EQ(shown(), after);
        EXPECT_FALSE(gm().up);
        lifter->up2();
        step(0.1f);
    }
    // Every stage done: a fourth raise changes nothing and `up` stays set until the release.
    lifter->up();
    step(0.1f);
    EXPECT_EQ(shown(), expected[2]);
    EXPECT_TRUE(gm().up);
    EXPECT_EQ(done(), (std::vector<bool>{true, true, true}));
}

TEST_F(ForkliftCargo, LoweringInTheZoneTaggedUpFiresStageOneEveryTime) {
    auto* lifter = make("ForkliftPanel")->addComponent<liftercontroller>();
    lifter->up1 = fork;
    zone("up", true);
    zone("down", false);
    step(0.1f);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        onFork->setActive(false);
        lifter->down();
        lifter->up2();  // a quick tap
        step(0.4f);
        EXPECT_FALSE(onFork->activeSelf());
        step(0.2f);
        EXPECT_TRUE(onFork->activeSelf());
        EXPECT_FALSE(gm().down);
        EXPECT_FALSE(setDown->activeSelf());  // the zone tagged "down" is elsewhere
    }
}

}  // namespace
