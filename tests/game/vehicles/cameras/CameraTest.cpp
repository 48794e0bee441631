/*
 * Runs the orbit camera and the two fly-by cameras in a small test world and compares the angles
 * and positions they end at with values worked out by hand. The orbit tests share a fixture that
 * wires a camera to a target; a test writes input axes, lets time pass, then reads the angles
 * back. The fly-by tests build their own worlds, because there the length of the very first frame
 * decides the result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/vehicles/cameras/MouseOrbit2.h"
#include "game/vehicles/cameras/camermove.h"
#include "game/vehicles/cameras/camermovementt.h"
#include "support/TestWorld.h"

namespace {

// A power of two, so a float holds it exactly and adding up frames brings no rounding error into
// the expected angles.
constexpr float kFrame = 1.0f / 64.0f;

TEST(ClampAngle, FoldsOnceThenClamps) {
    struct Case {
        float angle, min, max, want;
    };
    // One turn at most is added or taken off before the clamp: -370 becomes -10, and 730 becomes
    // 370 rather than 10. Exactly -360 is not folded, which the wide limits of -400 to 400 make
    // visible.
    const Case cases[] = {
        {30, -20, 80, 30},   {-20, -20, 80, -20}, {-25, -20, 80, -20}, {85, -20, 80, 80},
        {-370, -20, 80, -10}, {370, -20, 80, 10},  {-360, -400, 400, -360}, {730, -400, 400, 370},
        {-700, -400, 400, -340},
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(game::MouseOrbit2::ClampAngle(k.angle, k.min, k.max), k.want) << k.angle;
}

struct Orbit : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::GameObject* cam = nullptr;
    eng::GameObject* target = nullptr;
    game::MouseOrbit2* orbit = nullptr;
    void SetUp() override {
        target = w->createObject("Target");
        target->transform().setPosition({5, 1, -3});
        cam = w->createObject("OrbitCam");
        orbit = cam->addComponent<game::MouseOrbit2>();
        orbit->target = &target->transform();
    }
    eng::Input& in() { return w->service<eng::Input>(); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
};

// At four degrees a second, a full axis held for 2 s gives 8 degrees of yaw. The vertical axis
// counts backwards, so -0.5 gives a pitch of +4.
TEST_F(Orbit, TheJoysticksAxesTurnItFourDegreesASecond) {
    in().setAxis("Horizontl", 1.0f);
    in().setAxis("Horizontal", -1.0f);  // the usual names are not read
    in().setAxis("Verticl", -0.5f);
    step(2.0f);
    EXPECT_NEAR(orbit->x, 8.0f, 1e-4f);
    EXPECT_NEAR(orbit->y, 4.0f, 1e-4f);
    const eng::Vec3 euler{orbit->y, orbit->x - 90.0f, 0.0f};
    EXPECT_EQ(cam->transform().eulerAngles(), euler);
    // The camera sits at a fixed offset from the target, turned by the same angles that the camera
    // itself takes, including the 90 degrees subtracted from the yaw.
    const eng::Vec3 want = eng::Vec3(5, 1, -3) + eng::eulerToQuat(euler) * eng::Vec3(0, 16, -10);
    EXPECT_NEAR(glm::length(cam->transform().position() - want), 0.0f, 1e-4f);
}

TEST_F(Orbit, PitchStaysWithinItsLimits) {
    struct Case {
        float vertical, want;
    };
    // The second case starts where the first ended: 20 s reach 80 from zero, and the way down to
    // -20 takes 25 s, so 40 s are enough for both.
    const Case cases[] = {{-1.0f, 80.0f}, {1.0f, -20.0f}};
    for (const Case& k : cases) {
        in().setAxis("Verticl", k.vertical);
        for (int s = 0; s < 40; ++s) {
            step(1.0f);
            ASSERT_GE(orbit->y, -20.0f);
            ASSERT_LE(orbit->y, 80.0f);
        }
        EXPECT_FLOAT_EQ(orbit->y, k.want);
    }
}

TEST_F(Orbit, WithoutATargetItShowsTheCursorAndStays) {
    orbit->target = {};
    in().setCursorVisible(false);
    in().setAxis("Horizontl", 1.0f);
    cam->transform().setPosition({1, 2, 3});
    step(1.0f);
    EXPECT_TRUE(in().cursorVisible());
    EXPECT_FLOAT_EQ(orbit->x, 0.0f);
    EXPECT_EQ(cam->transform().position(), eng::Vec3(1, 2, 3));
}

// Both fly-by cameras keep the step of their first frame, whatever the frames after.
TEST(FlyBy, TheSlideIsFixedByTheFirstFrame) {
    struct Case {
        float first;
        float wantStep;
        bool movementt;
    };
    // With speed 4 and a first frame of 1/64 s the step is 0.0625, so ten frames give 0.625.
    // Scaling by each frame's own length would give 1.1875 instead.
    const Case cases[] = {
        {1.0f / 64.0f, 4.0f / 64.0f, false},
        {1.0f / 16.0f, 4.0f / 16.0f, false},
        {1.0f / 64.0f, 2.5f / 64.0f, true},
        {1.0f / 16.0f, 2.5f / 16.0f, true},
    };
    for (const Case& k : cases) {
        auto w = test::makeWorld();
        eng::GameObject* cam = w->createObject("FlyCam");
        eng::GameObject* far = w->createObject("Far");
        far->transform().setPosition({0, 0, 1e6f});  // straight ahead: the camera stays facing +z
        if (k.movementt) {
            auto* c = cam->addComponent<game::camermovementt>();
            c->speed = 99.0f;  // replaced when it first runs
            c->target = &far->transform();
        } else {
            auto* c = cam->addComponent<game::camermove>();
            c->speed = 4.0f;
            c->traget = &far->transform();
        }
        w->frame(k.first);
        for (int f = 0; f < 9; ++f) w->frame(1.0f / 32.0f);
        EXPECT_NEAR(cam->transform().position().x, 10 * k.wantStep, 1e-3f) << k.first << k.movementt;
        EXPECT_NEAR(cam->transform().forward().z, 1.0f, 1e-4f);
    }
}

TEST(FlyBy, ItTurnsToFaceItsTarget) {
    auto w = test::makeWorld();
    eng::GameObject* cam = w->createObject("FlyCam");
    eng::GameObject* mark = w->createObject("Mark");
    mark->transform().setPosition({0, 0, 20});
    auto* c = cam->addComponent<game::camermove>();
    c->speed = 64.0f;  // one unit a frame at 1/64 s
    c->traget = &mark->transform();
    test::frames(*w, 20, kFrame);
    const eng::Vec3 toMark = glm::normalize(mark->transform().position() - cam->transform().position());
    EXPECT_NEAR(glm::dot(cam->transform().forward(), toMark), 1.0f, 1e-4f);
    // Facing the mark would also hold for a camera that never moved, so the distance from the
    // start is checked too.
    EXPECT_GT(glm::length(cam->transform().position()), 10.0f);
}

}  // namespace
