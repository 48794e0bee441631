/*
 * Exercises five movers in small hand-built worlds: an animal charging the player's vehicle, a
 * cycle ridden through button calls, a walker steered by keys, and two scripts that send agents
 * over a navigation mesh. The fixtures create the objects a script works on. A test then calls a
 * handler, presses a key or moves a target, and runs the world for a known time, because movement
 * and delayed results come from the frames and not from the call itself. Expected positions are
 * speed times that time, with a tolerance for the frame step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/packages/nav/NavAgent.h"
#include "engine/packages/nav/NavMesh.h"
#include "engine/physics/Collision.h"
#include "support/VehicleEndFixture.h"
#include "game/vehicles/movers/CapsuleManController1.h"
#include "game/vehicles/movers/attack.h"
#include "game/vehicles/movers/charactercontroller.h"
#include "game/vehicles/movers/finding.h"
#include "game/vehicles/movers/followcar.h"
#include "support/TestWorld.h"

namespace {

using levelflow_test::kStep;

// The animal starts 20 units behind the player's vehicle, facing it.
struct Charge : levelflow_test::VehicleEnd {
    eng::GameObject* animal = nullptr;
    game::attack* script = nullptr;
    void SetUp() override {
        VehicleEnd::SetUp();
        // The tag is what marks an object as the vehicle to catch: a cart with it is caught
        // further down, and an untagged tree is not.
        player->setTag("myCar");
        animal = w->createObject("Animal");
        animal->transform().setPosition({0, 0, -20});
        auto* anim = animal->addComponent<eng::Animation>();
        // Nothing plays by itself, so a playing Attack clip can only have been started by the
        // script.
        anim->playAutomatically = false;
        anim->clips.push_back(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"Attack", 1.0f, eng::WrapMode::Once, {}}));
        script = animal->addComponent<game::attack>();
        // If this 9 were kept, the first second would end near z -11 instead of the -17 expected
        // below.
        script->speed = 9.0f;  // the animal's own start sets 3
        script->Target = &player->transform();
        player->transform().setPosition({0, 0, 0});
    }
    float z() const { return animal->transform().position().z; }
    // Calls the handler directly with only the object filled in, so the catch can be tested
    // without colliders. The object may be null, which stands for a contact that names nothing.
    void meet(eng::GameObject* g) {
        eng::Collision c;
        c.gameObject = g;
        script->onCollisionEnter(c);
    }
};

TEST_F(Charge, RunsAtThreeUnitsASecondTowardItsTarget) {
    step(1.0f);
    // One second at 3 units takes it from -20 to -17.
    EXPECT_NEAR(z(), -17.0f, 0.03f);
    // The target is now level with the animal in z and far off in -x, so the next 3 units all go
    // into x. The wider tolerance leaves room for the turn.
    player->transform().setPosition({-30, 0, -17});  // it turns after it
    step(1.0f);
    EXPECT_NEAR(animal->transform().position().x, -3.0f, 0.1f);
    EXPECT_NEAR(z(), -17.0f, 0.1f);
}

TEST_F(Charge, CatchingTheVehicleHoldsItAndLosesASecondLater) {
    step(0.5f);
    meet(player);
    EXPECT_TRUE(player->getComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_TRUE(script->check);
    EXPECT_FLOAT_EQ(script->speed, 0.0f);
    EXPECT_TRUE(animal->getComponent<eng::Animation>()->isPlaying("Attack"));
    // The position is read after the catch, so any movement during the wait shows up as a
    // difference.
    const float held = z();
    // 0.95 and then 0.1 seconds lie on either side of the one-second delay: nothing may show
    // before it, and everything must have happened after it.
    step(0.95f);
    EXPECT_FLOAT_EQ(z(), held);
    EXPECT_FALSE(shown("GameOverDialog"));
    EXPECT_FALSE(gm().gameover);
    step(0.1f);
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_TRUE(gm().falling);
    EXPECT_TRUE(gm().gameover);
    EXPECT_FALSE(w->find("PauseBtn")->getComponent<eng::SpriteButton>()->enabled());
    EXPECT_EQ(cues(), 1);
}

TEST_F(Charge, NoDialogOverAWonPausedOrTimedOutLevel) {
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        // Each state needs a fresh world, so the fixture is set up and torn down by hand inside
        // the loop. The test framework also calls both around the test, so they must bear being
        // run repeatedly.
        SetUp();
        // The state is set before the contact, so the catch happens in a level that is already
        // won, paused or timed out.
        hold(h);
        meet(player);
        EXPECT_TRUE(player->getComponent<eng::Rigidbody>()->isKinematic);  // still held
        // Half a second beyond the delay, so a dialog that was merely late would be seen.
        step(1.5f);
        EXPECT_FALSE(anyDialog()) << static_cast<int>(h);
        EXPECT_FALSE(gm().falling) << static_cast<int>(h);
        TearDown();
    }
}

TEST_F(Charge, AnythingElseItMeetsLeavesItCharging) {
    eng::GameObject* tree = w->createObject("Tree");
    tree->setTag("Untagged");
    meet(tree);
    // A contact without an object has to be ignored just like the tree.
    meet(nullptr);
    step(1.0f);
    EXPECT_FALSE(script->check);
    EXPECT_NEAR(z(), -17.0f, 0.03f);
    EXPECT_FALSE(anyDialog());
}

// Mended: a vehicle without a rigid body is caught all the same.
TEST_F(Charge, AVehicleWithoutABodyIsStillCaught) {
    eng::GameObject* cart = w->createObject("Cart");
    cart->setTag("myCar");
    meet(cart);
    EXPECT_TRUE(script->check);
    step(1.1f);
    EXPECT_TRUE(shown("GameOverDialog"));
}

// The real contact: a kinematic animal walked into the vehicle's box.
TEST_F(Charge, TheContactComesFromThePhysics) {
    // Along z the boxes reach 0.5 and 2.25 units from their centres, so they touch when the animal
    // is at -2.75. From -4 at 3 units a second that takes about 0.42 seconds, well within the
    // second that is run.
    auto* body = animal->addComponent<eng::Rigidbody>();
    body->isKinematic = true;
    animal->addComponent<eng::BoxCollider>()->size = {1, 1, 1};
    player->addComponent<eng::BoxCollider>()->size = {2, 1.5f, 4.5f};
    animal->transform().setPosition({0, 0, -4});
    step(1.0f);
    EXPECT_TRUE(script->check);
    EXPECT_GT(z(), -3.3f);
}

// A rider holding the script, with the cycle and two wheels as separate objects. The script is
// never handed these objects, so their names must stay exactly as they are for it to reach them.
struct IceCream : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* rider = nullptr;
    eng::GameObject* cycle = nullptr;
    eng::GameObject* wheels[2] = {};
    game::CapsuleManController1* script = nullptr;
    void SetUp() override {
        rider = w->createObject("Rider");
        script = rider->addComponent<game::CapsuleManController1>();
        cycle = w->createObject("ice cram cycle");
        cycle->transform().setEulerAngles({0, 90, 0});  // its forward is +x
        auto* anim = cycle->addComponent<eng::Animation>();
        anim->playAutomatically = false;
        anim->clips.push_back(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"Ice cream Cycle", 1.0f, eng::WrapMode::Loop, {}}));
        wheels[0] = w->createObject("Plane033");
        wheels[1] = w->createObject("Plane034");
    }
    void step(float seconds) { test::run(*w, seconds, kStep); }
    // The local angle is read unwrapped: a left turn is expected as -8, not as 352.
    float yaw() const { return rider->transform().localEulerAngles().y; }
};

TEST_F(IceCream, ForwardRidesTwoUnitsASecondAndStopsOnRelease) {
    // movedown is the press of the ride button and moveup its release. Between them the cycle
    // moves along its own forward, which is why the distance is read from x.
    script->movedown();
    step(1.0f);
    EXPECT_NEAR(cycle->transform().position().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(script->speed, 10.0f);
    EXPECT_TRUE(w->log().contains("left"));
    script->moveup();
    // Another second after the release must add nothing, so x stays at 2.
    step(1.0f);
    EXPECT_NEAR(cycle->transform().position().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(yaw(), 0.0f);
}

// A turn is 0.8 degrees a frame whatever the frame's length, and the wheels spin 150 a second.
TEST_F(IceCream, TurnButtonsTurnByFramesAndSpinTheWheels) {
    struct Case {
        bool right, left;
        float dt;
        int frames;
        float yaw;
        bool clip;
        float spins;  // each held turn button spins the wheels once a frame
    };
    // Ten frames of 0.8 degrees give 8 at either frame length. The wheels do follow time: 150 ×
    // 1/64 × 10 is about 23.4 degrees, and 46.9 at 1/32. With both buttons held the turns cancel
    // to 0 but the spins add up to twice as much. The clip belongs to the right button, so left
    // alone does not start it.
    const Case cases[] = {
        {true, false, 1.0f / 64.0f, 10, 8.0f, true, 1},
        {true, false, 1.0f / 32.0f, 10, 8.0f, true, 1},
        {false, true, 1.0f / 64.0f, 10, -8.0f, false, 1},
        {true, true, 1.0f / 64.0f, 10, 0.0f, true, 2},
    };
    for (const Case& k : cases) {
        // A new world leaves the fixture's pointers aimed at objects of the old one, so SetUp must
        // follow at once to create the rider, cycle and wheels again.
        w = test::makeWorld();
        SetUp();
        if (k.right) script->rightdown();
        if (k.left) script->leftdown();
        for (int f = 0; f < k.frames; ++f) w->frame(k.dt);
        EXPECT_NEAR(yaw(), k.yaw, 1e-3f) << k.right << k.left << k.dt;
        for (eng::GameObject* wheel : wheels)
            EXPECT_NEAR(wheel->transform().localEulerAngles().x, k.spins * 150.0f * k.dt * k.frames, 1e-2f);
        EXPECT_EQ(cycle->getComponent<eng::Animation>()->isPlaying("Ice cream Cycle"), k.clip);
        EXPECT_FLOAT_EQ(cycle->transform().position().x, 0.0f);  // turning alone does not ride
        EXPECT_FLOAT_EQ(script->speed1, 0.8f);
    }
}

TEST_F(IceCream, ButtonsWriteTheirLines) {
    struct Case {
        const char* op;
        const char* line;
    };
    const Case cases[] = {{"leftdown", "left1"}, {"leftup", "left2"}, {"rightdown", "right"}, {"rightup", "right1"}};
    for (const Case& k : cases) {
        // Clearing the log first makes the count of one line mean that this call wrote it.
        w->log().clear();
        // The methods are called by name, and the assertion fails if the script does not know the
        // name.
        ASSERT_TRUE(script->call(k.op));
        ASSERT_EQ(w->log().lines().size(), 1u);
        EXPECT_EQ(w->log().lines()[0].text, k.line);
    }
}

TEST_F(IceCream, TheFarmersSceneWaitsFiveSeconds) {
    eng::GameObject* farmer = w->createObject("Farmer Animation");
    auto* anim = farmer->addComponent<eng::Animation>();
    anim->playAutomatically = false;
    // The clip lasts 20 seconds, so it is still running when it is checked shortly after its
    // start.
    anim->clips.push_back(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"Take 001", 20.0f, eng::WrapMode::Once, {}}));
    script->call("DialogTimer");
    // 4.9 and then 0.2 seconds lie on either side of the five-second wait.
    step(4.9f);
    EXPECT_FALSE(anim->isPlaying());
    step(0.2f);
    EXPECT_TRUE(anim->isPlaying("Take 001"));
}

struct KeyboardWalker : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* man = nullptr;
    void SetUp() override {
        man = w->createObject("Walker");
        man->addComponent<game::charactercontroller>();
    }
    eng::Input& in() { return w->service<eng::Input>(); }
    eng::Vec3 at() const { return man->transform().position(); }
};

TEST_F(KeyboardWalker, KeysTurnAndWalkIt) {
    struct Case {
        eng::Key key;
        float yawPerSecond;
        float forwardPerSecond;
    };
    // Speeds are listed per second, while a key is held for half a second. A left key therefore
    // gives -60 degrees, which wraps to 300, and a forward key gives 15 units.
    const Case cases[] = {
        {eng::Key::LeftArrow, -120.0f, 0}, {eng::Key::A, -120.0f, 0}, {eng::Key::RightArrow, 120.0f, 0},
        {eng::Key::D, 120.0f, 0},          {eng::Key::UpArrow, 0, 30}, {eng::Key::W, 0, 30},
        {eng::Key::DownArrow, 0, -30},     {eng::Key::S, 0, -30},
    };
    for (const Case& k : cases) {
        // Position and heading start from zero in every case. A heading left from an earlier turn
        // would send the walk off the z axis.
        man->transform().setPosition({0, 0, 0});
        man->transform().setEulerAngles({0, 0, 0});
        in().pressKey(k.key);
        test::frames(*w, 32, kStep);  // half a second
        in().releaseKey(k.key);
        // This frame runs without the key, so it must add no movement, and the next case starts
        // with nothing held.
        w->frame(kStep);
        EXPECT_NEAR(eng::wrap360(man->transform().eulerAngles().y), eng::wrap360(k.yawPerSecond / 2), 1e-2f)
            << eng::keyName(k.key);
        EXPECT_NEAR(at().z, k.forwardPerSecond / 2, 1e-3f) << eng::keyName(k.key);
    }
}

TEST_F(KeyboardWalker, LeftWinsOverRightAndForwardAndBackCancel) {
    in().pressKey(eng::Key::A);
    in().pressKey(eng::Key::RightArrow);
    in().pressKey(eng::Key::W);
    in().pressKey(eng::Key::DownArrow);
    test::frames(*w, 16, kStep);
    // Sixteen frames are a quarter of a second: -120 degrees a second gives -30, which wraps to
    // 330. If right had cancelled left, the angle would be 0.
    EXPECT_NEAR(eng::wrap360(man->transform().eulerAngles().y), 330.0f, 1e-2f);
    EXPECT_NEAR(glm::length(at()), 0.0f, 1e-4f);
}

TEST_F(KeyboardWalker, IsHeldInsideTheSquare) {
    struct Case {
        eng::Vec3 from, to;
    };
    // The limits are -50 and 50 in x and z and are themselves allowed. Each axis is clamped
    // separately and the height is kept, so (-60, 2, 70) becomes (-50, 2, 50).
    const Case cases[] = {
        {{53, 0, 0}, {50, 0, 0}}, {{-60, 2, 70}, {-50, 2, 50}}, {{50, 0, -50}, {50, 0, -50}}, {{10, 0, -20}, {10, 0, -20}},
    };
    for (const Case& k : cases) {
        man->transform().setPosition(k.from);
        w->frame(kStep);
        EXPECT_EQ(at(), k.to);
    }
}

// The walkers of the navigation mesh: one goes after its target, the other sends a car after a truck.
struct Followers : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    void SetUp() override {
        eng::GameObject* g = w->createObject("Ground");
        // A box one unit high centred at -0.5 has its top at height 0, where the agents and
        // targets stand.
        g->transform().setPosition({0, -0.5f, 0});
        g->addComponent<eng::BoxCollider>()->size = {60, 1, 60};
        // The mesh is built once the ground's collider exists, and the agents are added to the
        // finished mesh.
        ASSERT_TRUE(w->service<eng::NavMesh>().build());
    }
    eng::GameObject* agentAt(const char* name, eng::Vec3 at) {
        eng::GameObject* g = w->createObject(name);
        g->transform().setPosition(at);
        g->addComponent<eng::NavAgent>()->speed = 5.0f;
        return g;
    }
};

TEST_F(Followers, FindingWalksToWhereverItsTargetIs) {
    eng::GameObject* dog = agentAt("Dog", {0, 0, 0});
    eng::GameObject* ball = w->createObject("Ball");
    ball->transform().setPosition({10, 0, 0});
    // The script gets the ball's transform and not a position, so it can follow when the ball is
    // moved later.
    dog->addComponent<game::finding>()->target = &ball->transform();
    // Ten units at 5 a second take about 2 seconds, and the later 12 units about 2.4, so four
    // seconds are enough for each.
    test::run(*w, 4.0f, 0.02f);
    EXPECT_LT(eng::distance(dog->transform().position(), {10, 0, 0}), 0.6f);
    ball->transform().setPosition({10, 0, 12});
    test::run(*w, 4.0f, 0.02f);
    EXPECT_LT(eng::distance(dog->transform().position(), {10, 0, 12}), 0.6f);
}

TEST_F(Followers, FollowcarSendsTheCarAfterTheTruck) {
    eng::GameObject* car = agentAt("Car", {-10, 0, 0});
    eng::GameObject* truck = w->createObject("Truck");
    truck->transform().setPosition({5, 0, -10});
    auto* f = w->createObject("Follow")->addComponent<game::followcar>();
    f->truck = truck;
    f->car = car;
    w->frame(0.02f);
    // One frame is enough to hand the truck's position to the agent; the walk itself is checked
    // after it.
    EXPECT_EQ(car->getComponent<eng::NavAgent>()->destination(), eng::Vec3(5, 0, -10));
    // The way is about 18 units, or 3.6 seconds at speed 5.
    test::run(*w, 5.0f, 0.02f);
    EXPECT_LT(eng::distance(car->transform().position(), {5, 0, -10}), 0.6f);
    f->car = w->createObject("NoAgent");  // nothing to send: skipped
    // There is nothing to compare here: the frame just has to pass with a car that has no agent.
    w->frame(0.02f);
}

}  // namespace
