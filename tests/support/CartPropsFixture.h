#pragma once
// Builders for the cart-towing stops, the stage props and the on-foot mission
// spots, on the bare gameplay world of VehicleEndFixture.h ("Player" carries a
// dynamic rigid body without gravity).
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/VehicleEndFixture.h"

namespace cartprops_test {

using levelflow_test::kStep;

struct PropWorld : levelflow_test::VehicleEnd {
    // A body with a box collider at `at`: dynamic without gravity, or kinematic.
    eng::GameObject* body(const std::string& name, const char* tag, eng::Vec3 at, bool kinematic = false) {
        eng::GameObject* g = w->createObject(name);
        g->setTag(tag);
        g->transform().setPosition(at);
        auto* rb = g->addComponent<eng::Rigidbody>();
        rb->useGravity = false;
        rb->isKinematic = kinematic;
        g->addComponent<eng::BoxCollider>();
        return g;
    }
    // A standing trigger with a tag where the player is (entered at the next physics step).
    eng::GameObject* triggerAtPlayer(const std::string& name, const char* tag) {
        return triggerAt(name, tag, player->transform().position());
    }
    // An object whose audio source has a clip, not playing.
    eng::GameObject* sounding(const std::string& name) {
        eng::GameObject* g = w->createObject(name);
        auto* s = g->addComponent<eng::AudioSource>();
        s->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{name, 1.0f, {}});
        return g;
    }
    static bool playing(const eng::Ref<eng::GameObject>& g) { return g->getComponent<eng::AudioSource>()->isPlaying(); }
    bool listenerPaused() const { return w->service<eng::Audio>().listenerPaused(); }
    bool kinematic(const eng::GameObject* g) const { return g->getComponent<eng::Rigidbody>()->isKinematic; }
};

}  // namespace cartprops_test
