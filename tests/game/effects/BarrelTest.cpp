/*
 * Checks that an enabled barrel script resets the boat's rotation and switches its two particle
 * objects on again each frame, and that a disabled one touches neither.
 */
#include "EffectsFixture.h"
#include "game/effects/BarrelEffect.h"

namespace {

using Effects = test::EffectsTest;

TEST_F(Effects, BarrelHoldsTheBoatLevelAndItsParticlesOnWhileEnabled) {
    eng::GameObject* boat = make("boat");
    eng::GameObject* smoke = make("smoke");
    eng::GameObject* spray = make("spray");
    // Kept inactive while the fields are filled, so activation finds them set and the 7 in the
    // counter shows that activation puts it back to 0.
    boat->setActive(false);
    auto* barrel = boat->addComponent<game::BarrelEffect>();
    barrel->particels = smoke;
    barrel->partic = spray;
    barrel->i = 7;
    boat->setActive(true);
    EXPECT_EQ(barrel->i, 0);

    boat->transform().setLocalEulerAngles({5, 30, -4});
    smoke->setActive(false);
    frame();
    EXPECT_EQ(angles(boat), eng::Vec3(0, 0, 0));
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_TRUE(spray->activeSelf());

    barrel->setEnabled(false);  // the cannon is in use: both are left alone
    boat->transform().setLocalEulerAngles({5, 30, -4});
    spray->setActive(false);
    frame();
    EXPECT_EQ(angles(boat), eng::Vec3(5, 30, -4));
    EXPECT_FALSE(spray->activeSelf());
}

TEST_F(Effects, BarrelWithoutParticleObjectsStillLevelsTheBoat) {
    eng::GameObject* boat = make("boat");
    boat->addComponent<game::BarrelEffect>();
    // Both particle references are left null here; that must not stop the levelling.
    boat->transform().setLocalEulerAngles({5, 30, -4});
    frame();
    EXPECT_EQ(angles(boat), eng::Vec3(0, 0, 0));
}

}  // namespace
