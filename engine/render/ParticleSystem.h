#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"

namespace eng {

// Draws a particle system's particles; its sorting order places them among other renderers.
class ParticleSystemRenderer : public Renderer {};

// Emits particles while it plays. It plays when its object becomes active if
// playOnAwake is set, and stops when the object is switched off. A system that
// does not loop stops by itself `duration` seconds of game time after it started.
class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;

    // Starts emitting; a system already playing goes on as it was.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds since the system started playing.
    float playbackTime() const { return time_; }

    // The renderer of the particles (added to the object when it has none).
    ParticleSystemRenderer& renderer();

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace eng
