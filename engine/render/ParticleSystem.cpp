/*
 * Runs the playing clock of a particle system: enabling may start it, each update adds the frame's
 * time, and stopping sets it back to zero.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Register.h"

namespace eng {

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::stop() {
    playing_ = false;
    time_ = 0.0f;
}

ParticleSystemRenderer& ParticleSystem::renderer() {
    if (auto* r = getComponent<ParticleSystemRenderer>()) return *r;
    return *gameObject()->addComponent<ParticleSystemRenderer>();
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() { stop(); }

void ParticleSystem::update() {
    if (!playing_) return;
    time_ += time().deltaTime();
    // With a duration of 5, a step from 4.9 to 5.1 stops the system, and playbackTime() then reads
    // 0, not 5.1.
    if (!looping && time_ >= duration) stop();
}

ENG_COMPONENT(ParticleSystem, Behaviour) {
    c.field("playOnAwake", &ParticleSystem::playOnAwake);
    c.field("looping", &ParticleSystem::looping);
    c.field("duration", &ParticleSystem::duration);
}
ENG_COMPONENT(ParticleSystemRenderer, Renderer) {}

}  // namespace eng
