// The mouse-aimed gun under a main camera.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/ShootFromMouse1.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

// A power of two, so the frame times add up without rounding: 64 frames are exactly one second.
constexpr float kFrame = 1.0f / 64.0f;

// The gun hangs on a holder above the weapon, and the weapon carries the muzzle. SetUp runs one
// frame, so each test starts with the pointer read and the weapon already aimed.
struct MouseGun : ::testing::Test {
    std::unique_ptr<eng::World> w;
    eng::Camera* cam = nullptr;
    eng::GameObject* weapon = nullptr;
    eng::GameObject* muzzle = nullptr;
    game::ShootFromMouse1* gun = nullptr;
    eng::AudioSource* source = nullptr;

    void SetUp() override {
        game::GameManager::ResetForTests();
        w = test::makeWorld();
        eng::GameObject* camObj = w->createObject("Main Camera");
        camObj->setTag(eng::Camera::kMainCameraTag);
        camObj->transform().setPosition({0, 10, -20});
        cam = camObj->addComponent<eng::Camera>();
        // This is the angle the zoom drifts back to, so the view rests until the secondary button
        // is pressed.
        cam->fieldOfView = 90.0f;

        // Templates wait under an inactive holder; their copies come out live.
        eng::GameObject* templates = w->createObject("Templates", nullptr, false);
        eng::GameObject* shell = w->createObject("Shell", templates);
        auto* rb = shell->addComponent<eng::Rigidbody>();
        // Without gravity, the shell's speed comes from the push alone.
        rb->useGravity = false;
        rb->mass = 2.0f;
        w->createObject("Smoke", templates);

        eng::GameObject* holder = w->createObject("Gun");
        source = holder->addComponent<eng::AudioSource>();
        weapon = w->createObject("Weapon", holder);
        holder->transform().setEulerAngles({0, 90, 0});  // the weapon's local rotation differs from its world one
        muzzle = w->createObject("Muzzle", weapon);
        muzzle->transform().setLocalPosition({0, 0, 2});
        gun = holder->addComponent<game::ShootFromMouse1>();
        gun->projectile = shell;
        // Smoke sits under the inactive holder, so the lookup has to include inactive objects.
        gun->smokeParticles = w->findIncludingInactive("Smoke");
        gun->weapon = weapon;
        gun->spawnProjectilePosition = &muzzle->transform();
        gun->projectileVelocity = 500.0f;
        gun->projectileLife = 1.0f;
        gun->shotSound = std::make_shared<eng::AudioClip>(eng::AudioClip{"shot", 0.5f, {}});
        input().moveMouse({300, 200});
        frame();
    }
    void TearDown() override {
        // The world goes before the shared state is reset, so none of its components is left to
        // touch the fresh state.
        w.reset();
        game::GameManager::ResetForTests();
    }

    eng::Input& input() { return w->service<eng::Input>(); }
    void frame() { w->frame(kFrame); }
    void step(float s) { test::run(*w, s, kFrame); }
    int count(const char* name) const {
        int n = 0;
        // Objects already marked for destruction do not count, even if they are still among the
        // roots.
        for (eng::GameObject* r : w->roots()) n += r->name() == name && !r->isDestroyRequested() ? 1 : 0;
        return n;
    }
    eng::GameObject* first(const char* name) const {
        for (eng::GameObject* r : w->roots())
            if (r->name() == name && !r->isDestroyRequested()) return r;
        return nullptr;
    }
    // Press and release get a frame each; otherwise a second click would not register as a new
    // press.
    void click() {
        input().pressMouse(0);
        frame();
        input().releaseMouse(0);
        frame();
    }
};

// The camera stands at height 10 and the expected screen height is -11, with the pointer at 200 as
// well as at 600. Only the pointer's x matters.
TEST_F(MouseGun, ThePointerPointLiesBelowTheScreenByTheCamerasHeight) {
    const eng::Vec3 expected = cam->screenToWorldPoint({300, -11, 0});
    EXPECT_NEAR(glm::distance(gun->mousePosition, expected), 0.0f, 1e-4f);
    input().moveMouse({500, 600});  // the pointer's height makes no difference
    frame();
    EXPECT_NEAR(glm::distance(gun->mousePosition, cam->screenToWorldPoint({500, -11, 0})), 0.0f, 1e-4f);
}

TEST_F(MouseGun, TheWeaponLooksAtThePointerPoint) {
    const eng::Vec3 to = glm::normalize(gun->mousePosition - weapon->transform().position());
    EXPECT_NEAR(glm::dot(weapon->transform().forward(), to), 1.0f, 1e-4f);
}

TEST_F(MouseGun, APressFiresOneShotWithTheWeaponsLocalRotation) {
    input().pressMouse(0);
    frame();
    ASSERT_EQ(count("Shell(Clone)"), 1);
    EXPECT_EQ(count("Smoke(Clone)"), 1);
    EXPECT_EQ(source->oneShotsPlaying(), 1u);
    eng::GameObject* shot = first("Shell(Clone)");
    EXPECT_NEAR(glm::distance(shot->transform().position(), muzzle->transform().position()), 0.0f, 1e-4f);
    const eng::Quat local = weapon->transform().localRotation();
    EXPECT_NEAR(eng::angleBetween(shot->transform().rotation(), local), 0.0f, 1e-2f);
    // The holder's turn has to keep the local and the world rotation well apart, or the check
    // above would pass with either one.
    EXPECT_GT(eng::angleBetween(local, weapon->transform().rotation()), 45.0f);
    EXPECT_NEAR(eng::angleBetween(first("Smoke(Clone)")->transform().rotation(), local), 0.0f, 1e-2f);

    // Held down: no further shot.
    step(0.1f);
    EXPECT_EQ(count("Shell(Clone)"), 1);
    // One push over one physics step along the shot's own forward axis: 500 × 0.02 / 2.
    const eng::Vec3 v = shot->getComponent<eng::Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(v), 5.0f, 1e-2f);
    EXPECT_NEAR(glm::dot(glm::normalize(v), local * eng::axis::forward), 1.0f, 1e-3f);
    input().releaseMouse(0);
    // With the 0.1 s above, this takes the shell past its life of 1 s.
    step(1.0f);
    EXPECT_EQ(count("Shell(Clone)"), 0);  // its life is up
    EXPECT_EQ(count("Smoke(Clone)"), 1);  // the smoke is never taken away
    click();
    click();
    // One puff from the first shot and one from each of the two clicks.
    EXPECT_EQ(count("Smoke(Clone)"), 3);
}

// While locked, the weapon turns back toward no rotation, by the frame's duration as a fraction:
// 1/64 of the remaining angle per frame. After the 640 frames of 10 s far less than a hundredth of
// the angle is left.
TEST_F(MouseGun, LockedControlsTrackThePointerButNeitherAimNorFireAndTheWeaponSettlesBack) {
    const float before = eng::angleBetween(weapon->transform().localRotation(), eng::Quat(1, 0, 0, 0));
    // The aim from SetUp must have turned the weapon, or there would be nothing to settle back.
    ASSERT_GT(before, 1.0f);
    gun->lockControls = true;
    input().moveMouse({900, 100});
    input().pressMouse(0);
    frame();
    EXPECT_EQ(count("Shell(Clone)"), 0);
    EXPECT_NEAR(glm::distance(gun->mousePosition, cam->screenToWorldPoint({900, -11, 0})), 0.0f, 1e-4f);
    const float after = eng::angleBetween(weapon->transform().localRotation(), eng::Quat(1, 0, 0, 0));
    EXPECT_NEAR(after, before * (1.0f - kFrame), 0.05f);  // blended by this frame's duration
    step(10.0f);
    EXPECT_LT(eng::angleBetween(weapon->transform().localRotation(), eng::Quat(1, 0, 0, 0)), before * 0.01f);
    input().pressMouse(1);
    step(5.0f);
    EXPECT_LT(cam->fieldOfView, 56.0f);  // the zoom still works
}

// Each frame closes a share of 2 × 1/64 of the gap to 55. The first step is 35 × 2 / 64, about
// 1.09, which gives 88.91. The approach slows as the gap shrinks, so the end is checked within a
// tolerance after 5 s.
TEST_F(MouseGun, TheSecondaryButtonZoomsTo55AndLettingGoDriftsBackTo90) {
    input().pressMouse(1);
    frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 90.0f + (55.0f - 90.0f) * 2.0f * kFrame);
    step(5.0f);
    EXPECT_NEAR(cam->fieldOfView, 55.0f, 0.01f);
    input().releaseMouse(1);
    frame();
    EXPECT_GT(cam->fieldOfView, 55.0f);
    step(5.0f);
    EXPECT_NEAR(cam->fieldOfView, 90.0f, 0.01f);
}

// With the main camera inactive and no muzzle set, a click must run through without making a
// shell.
TEST_F(MouseGun, WithoutAMainCameraOrMuzzleNothingBreaks) {
    cam->gameObject()->setActive(false);
    gun->spawnProjectilePosition = nullptr;
    click();
    EXPECT_EQ(count("Shell(Clone)"), 0);
}

}  // namespace
