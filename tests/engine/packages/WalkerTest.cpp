/*
 * Walks a capsule-shaped person over flat ground with stick input and checks position, heading,
 * triggers and animation. The fixture lets the person settle before a test begins; tests then set
 * the stick, run time and read the transform. Stick values remain on the input axes until changed,
 * so stopping means setting them to zero. The walker takes its direction from a camera if it has
 * one and from the world axes otherwise, moves the rigid body, and picks clips on an Animation at
 * or below its object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CarRig.h"
#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/packages/walker/Walker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

// Counts the triggers its object meets.
class TriggerCounter : public eng::Behaviour {
public:
    // Counted separately, so a zone that is met twice or never left shows up as a wrong number.
    int entered = 0, exited = 0;
    void onTriggerEnter(eng::Collider&) override { ++entered; }
    void onTriggerExit(eng::Collider&) override { ++exited; }
};
ENG_COMPONENT(TriggerCounter, eng::Behaviour) {}

namespace {

constexpr float kStep = 0.02f;

struct WalkerFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* person = nullptr;
    eng::Walker* walker = nullptr;
    eng::GameObject* cam = nullptr;

    // The capsule is 1.8 high around its middle, so an origin at 0.9 puts the feet at y = 0;
    // footOffset tells the walker the same distance. The closing run lets the body come to rest.
    // The camera object is created but not handed to the walker, so tests start with world axes.
    void SetUp() override {
        rig::ground(*w);
        // A 1.8 m capsule whose origin is at its middle, standing on the ground.
        person = w->createObject("Person");
        person->transform().setPosition({0, 0.9f, 0});
        auto* rb = person->addComponent<eng::Rigidbody>();
        rb->mass = 70.0f;
        auto* capsule = person->addComponent<eng::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        walker = person->addComponent<eng::Walker>();
        walker->footOffset = 0.9f;
        walker->speed = 2.0f;
        cam = w->createObject("Cam");
        run(0.5f);
    }
    void run(float seconds) { test::run(*w, seconds, kStep); }
    void stick(float x, float y) {
        w->service<eng::Input>().setAxis("Horizontal", x);
        w->service<eng::Input>().setAxis("Vertical", y);
    }
    eng::Vec3 at() const { return person->transform().position(); }
    // Degrees from +z toward +x, so walking along +x reads 90.
    float heading() const {
        const eng::Vec3 f = person->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

// One second at 2 m/s should end 2 m away in the wanted direction. Facing is compared through the
// cosine of the angle difference, because 180 and -180 are the same heading and a plain
// subtraction would make them 360 apart.
TEST_F(WalkerFixture, WalksAlongTheStickSeenFromItsCamera) {
    struct Case {
        const char* what;
        bool withCamera;
        float cameraYaw;
        eng::Vec2 stick;
        eng::Vec2 wantDir;  // x, z on the ground
    };
    const Case cases[] = {
        {"no camera: up is +z", false, 0, {0, 1}, {0, 1}},
        {"camera facing +z: right is +x", true, 0, {1, 0}, {1, 0}},
        {"camera facing +x: up is +x", true, 90, {0, 1}, {1, 0}},
        {"camera facing +x: right is -z", true, 90, {1, 0}, {0, -1}},
        {"camera facing -z, tilted down: up is -z", true, 180, {0, 1}, {0, -1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        person->transform().setPosition({0, 0.9f, 0});
        walker->camera = k.withCamera ? cam : nullptr;
        // Only the case with yaw 180 also tilts the camera, by 30 degrees. The walk must still
        // cover the full 2 m, so the tilt may not shorten the direction on the ground.
        cam->transform().setEulerAngles({k.withCamera && k.cameraYaw == 180 ? 30.0f : 0.0f, k.cameraYaw, 0});
        stick(k.stick.x, k.stick.y);
        run(1.0f);
        const eng::Vec3 p = at();
        EXPECT_NEAR(p.x, k.wantDir.x * 2.0f, 0.15f);
        EXPECT_NEAR(p.z, k.wantDir.y * 2.0f, 0.15f);
        EXPECT_NEAR(p.y, 0.9f, 0.05f) << "it keeps to the ground";
        // It has turned to face the way it walks and stands upright.
        EXPECT_NEAR(std::cos(glm::radians(heading() - glm::degrees(std::atan2(k.wantDir.x, k.wantDir.y)))), 1.0f, 1e-3f);
        EXPECT_GT(person->transform().up().y, 0.999f);
        // Letting go and waiting keeps this case's motion out of the next one, which resets the
        // position but not the velocity or heading.
        stick(0, 0);
        run(0.2f);
    }
}

// At 90 degrees a second the turn is half done after 0.5 s, at 45, and must then stop at 90
// instead of overshooting.
TEST_F(WalkerFixture, TurnsAtItsTurnSpeedAndStandsWithinTheDeadZone) {
    walker->turnSpeed = 90.0f;
    stick(1, 0);  // a quarter turn to the right, world axes
    run(0.5f);
    EXPECT_NEAR(heading(), 45.0f, 3.0f);
    run(1.0f);
    EXPECT_NEAR(heading(), 90.0f, 0.5f);

    // The length of this input is about 0.07. It points diagonally, so a walker that still turned
    // to it would leave the heading of 90.
    stick(0.05f, 0.05f);  // shorter than the dead zone
    const eng::Vec3 before = at();
    run(0.5f);
    EXPECT_FALSE(walker->walking());
    EXPECT_LT(glm::length(eng::Vec2(at().x - before.x, at().z - before.z)), 0.05f);
    EXPECT_NEAR(heading(), 90.0f, 0.5f) << "standing keeps the heading";
}

// The stick's length scales the pace: 0.5 * 2 m/s over 1 s is 1 m.
TEST_F(WalkerFixture, HalfAStickWalksAtHalfSpeed) {
    stick(0, 0.5f);
    run(1.0f);
    EXPECT_NEAR(at().z, 1.0f, 0.1f);
}

TEST_F(WalkerFixture, StepsDownALedgeWithItsFeetOnTheGround) {
    // The ground it stands on ends at z = 1; beyond it the ground is 0.3 m lower.
    eng::GameObject* low = w->createObject("Low");
    // The top is at -0.8 + 0.5 = -0.3, and the box spans z from 1 to 19. The high one below has
    // its top at 0 and ends at z = 1, so the two meet without a gap.
    low->transform().setPosition({0, -0.8f, 10});
    low->addComponent<eng::BoxCollider>()->size = {20, 1, 18};
    eng::GameObject* high = w->createObject("High");
    high->transform().setPosition({0, -0.5f, -9});
    high->addComponent<eng::BoxCollider>()->size = {20, 1, 20};
    // Removed only after both boxes are in place, so that the person has something to stand on
    // throughout.
    w->destroy(w->find("Ground"));
    run(0.2f);
    stick(0, 1);
    // Past the edge its feet soon follow the low ground; a body sailing off
    // at walking pace would still be falling the 0.3 m half a metre on.
    float highest = -1.0f;
    // Shows that the stretch was really sampled. It is 1.6 m long, which takes about 40 frames at
    // 2 m/s.
    int seen = 0;
    for (int k = 0; k < 100; ++k) {
        run(kStep);
        const eng::Vec3 p = at();
        // Begins 0.4 m past the edge, more than the capsule's radius of 0.3, so the body can no
        // longer be resting on the ledge.
        if (p.z > 1.4f && p.z < 3.0f) {
            highest = std::max(highest, p.y - 0.9f);
            ++seen;
        }
    }
    EXPECT_GT(seen, 10);
    EXPECT_NEAR(highest, -0.3f, 0.03f);
    EXPECT_NEAR(at().y - 0.9f, -0.3f, 0.02f);
}

// The zone covers z from 2.5 to 3.5 and three seconds of walking cover about 6 m, so the person
// passes right through it and should enter once and leave once.
TEST_F(WalkerFixture, MeetsTriggersOnItsWay) {
    auto* counter = person->addComponent<TriggerCounter>();
    eng::GameObject* zone = w->createObject("Zone");
    zone->transform().setPosition({0, 1, 3});
    auto* box = zone->addComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 1};
    stick(0, 1);
    run(3.0f);
    EXPECT_GT(at().z, 4.0f) << "a trigger stops nothing";
    EXPECT_EQ(counter->entered, 1);
    EXPECT_EQ(counter->exited, 1);
}

// Builds a clip with no motion in it, just a name to be found by. It loops so that isPlaying()
// cannot turn false merely because the clip ran out.
std::shared_ptr<eng::AnimationClip> clip(const char* name) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = name;
    c->length = 1.0f;
    c->wrapMode = eng::WrapMode::Loop;
    return c;
}

TEST_F(WalkerFixture, PlaysWalkAndIdleWhenItHasThem) {
    // The animation is on a child of the walker's object and is added after the walker has already
    // been running, so it has to be found in both respects.
    eng::GameObject* model = w->createObject("Model", person);
    auto* anim = model->addComponent<eng::Animation>();
    // Switched off so that a playing clip can only be the walker's doing.
    anim->playAutomatically = false;
    anim->clips = {clip("Walk"), clip("Idle")};
    run(0.1f);
    EXPECT_TRUE(anim->isPlaying("Idle"));
    stick(0, 1);
    run(0.1f);
    EXPECT_TRUE(anim->isPlaying("Walk"));
    stick(0, 0);
    run(0.1f);
    EXPECT_TRUE(anim->isPlaying("Idle"));
}

TEST_F(WalkerFixture, WithoutItsClipsNothingIsPlayedOrLogged) {
    auto* anim = person->addComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->clips = {clip("Run")};
    // Counted after the setup, so just the lines written while walking and stopping matter. Both
    // phases are run because each asks for a different clip.
    const std::size_t lines = w->log().lines().size();
    stick(0, 1);
    run(0.3f);
    stick(0, 0);
    run(0.3f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(w->log().lines().size(), lines);
}

TEST_F(WalkerFixture, DisabledItLetsGoOfTheBody) {
    stick(0, 1);
    run(0.5f);
    // The stick is still pushed forward here. The body must nevertheless stop within 5 cm rather
    // than coast on at its last speed.
    walker->setEnabled(false);
    const float z = at().z;
    run(0.5f);
    EXPECT_NEAR(at().z, z, 0.05f);
    EXPECT_FALSE(walker->walking());
}

}  // namespace
