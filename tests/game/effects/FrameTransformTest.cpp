/*
 * Runs small components that turn or move their own object every frame and compares the transform
 * with the sum of known frame times. The shared fixture puts six of them in one world with a main
 * camera, so a single step or a pause is checked on all of them together. The remaining tests
 * build one or two objects each, for a missing target, a missing camera, zero speed and a zero
 * direction.
 */
#include "EffectsFixture.h"
#include "engine/render/Camera.h"
#include "game/effects/BillBoard.h"
#include "game/effects/ScrollScript.h"
#include "game/effects/StopRotation.h"
#include "game/effects/TyreRotation.h"
#include "game/effects/lookat.h"
#include "game/effects/rotate.h"

namespace {

using eng::Vec3;
using Effects = test::EffectsTest;

struct EffectsMovers : Effects {
    eng::GameObject *spin = nullptr, *tyre = nullptr, *step2 = nullptr, *board = nullptr, *orbit = nullptr,
                    *drift = nullptr, *camera = nullptr;
    void SetUp() override {
        Effects::SetUp();
        camera = make("Main Camera");
        // The board copies the turn of the main camera, and this tag is what marks it.
        camera->setTag(eng::Camera::kMainCameraTag);
        camera->addComponent<eng::Camera>();
        spin = make("spin");
        spin->addComponent<game::StopRotation>();
        tyre = make("tyre");
        tyre->addComponent<game::TyreRotation>();
        step2 = make("step");
        step2->addComponent<game::rotate>();
        board = make("board");
        board->addComponent<game::BillBoard>();
        eng::GameObject* centre = make("centre", {0, 0, 10});
        orbit = make("orbit");
        auto* look = orbit->addComponent<game::lookat>();
        look->target = &centre->transform();
        // At 2 units a second, half a second moves the orbit about 1 unit sideways, little against
        // the 10 units to its centre.
        look->speed = 2;
        drift = make("drift");
        drift->addComponent<game::ScrollScript>();
    }
};

TEST_F(EffectsMovers, EachMovesItsObjectByTheFrameTime) {
    camera->transform().setEulerAngles({10, 20, 0});
    step(0.5f);
    EXPECT_NEAR(angles(spin).y, 90.0f, 1e-2f);
    EXPECT_NEAR(angles(tyre).x, 90.0f, 1e-2f);
    EXPECT_NEAR(angles(step2).z, 64.0f, 1e-3f);  // 2 degrees a frame, 32 frames
    const eng::Quat cam = camera->transform().rotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is what has
    // to be 1.
    EXPECT_NEAR(std::abs(glm::dot(board->transform().rotation(), cam)), 1.0f, 1e-5f);
    EXPECT_NEAR(pos(drift).x, -1.5f, 1e-4f);
    EXPECT_EQ(pos(drift).y, 0.0f);
    // The orbit keeps facing its target while it steps to its right.
    const Vec3 toCentre = glm::normalize(Vec3(0, 0, 10) - orbit->transform().position());
    EXPECT_NEAR(glm::dot(orbit->transform().forward(), toCentre), 1.0f, 1e-4f);
    EXPECT_GT(pos(orbit).x, 0.9f);
    // Each step is a straight line at a right angle to the target, so it ends slightly farther
    // away than it began.
    EXPECT_GT(glm::length(orbit->transform().position() - Vec3(0, 0, 10)), 10.0f);  // it drifts outward
}

TEST_F(EffectsMovers, PauseStopsTheFrameTimeMembersButNotTheFixedStepNorTheBillboard) {
    step(0.25f);
    struct Held {
        eng::GameObject* g;
        Vec3 position, angles;
    };
    // The stepping object and the board are left out because they go on turning while the game is
    // paused.
    const Held before[] = {{spin, pos(spin), angles(spin)},
                           {tyre, pos(tyre), angles(tyre)},
                           {orbit, pos(orbit), angles(orbit)},
                           {drift, pos(drift), angles(drift)}};
    const float stepAngle = angles(step2).z;
    w->time().setTimeScale(0);
    // The camera turns during the pause, so the board has to keep copying it to match at the end.
    camera->transform().setEulerAngles({0, 45, 0});
    test::frames(*w, 10, test::kFrame);
    for (const Held& h : before) {
        EXPECT_EQ(pos(h.g), h.position) << h.g->name();
        EXPECT_EQ(angles(h.g), h.angles) << h.g->name();
    }
    // Ten frames at 2 degrees each add 20 degrees even with the time scale at 0.
    EXPECT_NEAR(angles(step2).z, stepAngle + 20, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(board->transform().rotation(), camera->transform().rotation())), 1.0f, 1e-5f);
}

TEST_F(Effects, OrbitWithoutATargetStillStepsSidewaysAndWithoutSpeedOnlyFaces) {
    eng::GameObject* lone = make("lone");
    lone->addComponent<game::lookat>()->speed = 4;
    eng::GameObject* centre = make("centre", {5, 0, 5});
    eng::GameObject* still = make("still");
    still->addComponent<game::lookat>()->target = &centre->transform();
    step(0.5f);
    // With no target it never turns, so 4 units a second for half a second all go along x.
    EXPECT_NEAR(pos(lone).x, 2.0f, 1e-4f);
    EXPECT_EQ(angles(lone), Vec3(0, 0, 0));
    EXPECT_EQ(pos(still), Vec3(0, 0, 0));
    // The target at (5, 0, 5) lies 45 degrees round from straight ahead. The speed was left as it
    // was created, which gives no movement.
    EXPECT_NEAR(angles(still).y, 45.0f, 1e-3f);
}

TEST_F(Effects, DriftAlongAZeroDirectionStaysPut) {
    eng::GameObject* g = make("bg");
    auto* drift = g->addComponent<game::ScrollScript>();
    drift->speed = {3, 7};
    drift->direction = {0, 0.5f};
    step(1.0f);
    EXPECT_EQ(pos(g).x, 0.0f);
    // Speed and direction multiply axis by axis: 7 x 0.5 for one second is 3.5, while 3 x 0 holds
    // x still.
    EXPECT_NEAR(pos(g).y, 3.5f, 1e-4f);
}

TEST_F(Effects, BillboardWithoutAMainCameraKeepsItsTurn) {
    eng::GameObject* g = make("board");
    g->transform().setEulerAngles({0, 30, 0});
    g->addComponent<game::BillBoard>();
    step(0.25f);
    EXPECT_NEAR(angles(g).y, 30.0f, 1e-4f);
}

}  // namespace
