/*
 * Fires shots at the two ship cameras' shake components and reads back their local angles: zero
 * without a shot, two sines while the shot flag is set, and zero again once it has cleared. The
 * flag in the game manager links test and camera. A test raises it, the camera component has it
 * cleared after its own delay, and clearsAfter measures that delay.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "game/state/GameManager.h"
#include "game/vehicles/ship/cameffect.h"
#include "game/vehicles/ship/cannaeffect.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;

struct Shake : test::GameWorld {
    eng::Vec3 angles(const eng::GameObject* g) const { return g->transform().localEulerAngles(); }
    // Game seconds from now until the shot flag clears.
    float clearsAfter() {
        float t = 0.0f;
        // The 5 s limit ends the loop if the flag stays up; the returned time then misses the
        // expected 0.25 s or 0.5 s.
        while (gm().shootcheck && t < 5.0f) {
            w->frame(kFrame);
            t += kFrame;
        }
        return t;
    }
};

TEST_F(Shake, WithoutAShotBothCamerasAreHeldStraight) {
    eng::GameObject* ship = w->createObject("ShipCam");
    ship->addComponent<game::cameffect>();
    eng::GameObject* gun = w->createObject("GunCam");
    gun->addComponent<game::cannaeffect>();
    for (int k = 0; k < 3; ++k) {
        // Tilted afresh before each frame, so zero angles afterwards must have been written in
        // that very frame.
        ship->transform().setLocalEulerAngles({4, 9, -3});
        gun->transform().setLocalEulerAngles({-2, 30, 1});
        w->frame(kFrame);
        EXPECT_EQ(angles(ship), eng::Vec3(0, 0, 0));
        EXPECT_EQ(angles(gun), eng::Vec3(0, 0, 0));
    }
    EXPECT_FALSE(w->log().contains("odfodkf"));
}

struct ShakeCase {
    const char* name;
    float pitchRate, rollRate, clearDelay;
    bool logs;
};

TEST_F(Shake, AShotShakesAlongTwoSinesUntilTheFlagClears) {
    const ShakeCase cases[] = {{"ship", 30.0f, 20.0f, 0.25f, false}, {"cannon", 6.0f, 2.0f, 0.5f, true}};
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::GameObject* cam = w->createObject("Cam");
        if (c.logs) cam->addComponent<game::cannaeffect>();
        else cam->addComponent<game::cameffect>();
        test::frames(*w, 20, kFrame);
        gm().shootcheck = true;
        w->frame(kFrame);
        const float t = w->time().time();
        const eng::Vec3 a = angles(cam);
        // The sine runs on the world's time, not on the time since the shot, so the shake starts
        // at whatever phase the clock has reached.
        EXPECT_NEAR(a.x, std::sin(c.pitchRate * t), 1e-5f);
        EXPECT_EQ(a.y, 0.0f);
        EXPECT_NEAR(a.z, std::sin(c.rollRate * t), 1e-5f);
        EXPECT_EQ(w->log().contains("odfodkf"), c.logs);
        // Every shaken frame asks for a clear; the first of them ends the shot.
        EXPECT_NEAR(clearsAfter(), c.clearDelay, 1.5f * kFrame);
        w->frame(kFrame);
        EXPECT_EQ(angles(cam), eng::Vec3(0, 0, 0));
    }
}

}  // namespace
