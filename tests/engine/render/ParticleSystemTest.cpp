/*
 * Checks when a particle system counts as playing, and that its renderer is made on demand.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace {

TEST(ParticleSystems, PlayOnAwakeFollowsActivation) {
    auto w = test::makeWorld();
    auto* g = w->createObject("Sparks");
    auto* ps = g->addComponent<eng::ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    g->setActive(false);
    EXPECT_FALSE(ps->isPlaying());
    g->setActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystems, OneShotSystemEndsAfterItsDurationOfGameTime) {
    auto w = test::makeWorld();
    // Created inactive, so that playOnAwake can be cleared before activation would start the
    // system.
    auto* g = w->createObject("Dust", nullptr, false);
    auto* ps = g->addComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 1.0f;
    g->setActive(true);
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    test::run(*w, 0.5f);
    ps->play();  // already playing: goes on
    w->time().setTimeScale(0.0f);
    test::run(*w, 2.0f);
    EXPECT_TRUE(ps->isPlaying());  // held while game time stands
    w->time().setTimeScale(1.0f);
    // Game time is now 0.5 + 0 + 0.6 = 1.1, past the duration of 1. Had the second play()
    // restarted the system, only 0.6 would have passed and it would still be playing.
    test::run(*w, 0.6f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystems, RendererIsFoundOrAdded) {
    auto w = test::makeWorld();
    auto* ps = w->createObject("Smoke")->addComponent<eng::ParticleSystem>();
    ps->renderer().sortingOrder = 50;
    EXPECT_EQ(&ps->renderer(), ps->getComponent<eng::ParticleSystemRenderer>());
    // Calling renderer() again adds no second one.
    EXPECT_EQ(ps->gameObject()->getComponents<eng::Renderer>().size(), 1u);
    EXPECT_EQ(ps->renderer().sortingOrder, 50);
}

}  // namespace
