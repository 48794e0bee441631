/*
 * Walks the tree under XXX once at start, parents before children. Objects with a renderer but no
 * collider get a mesh collider, animators and animations are removed, and the number of objects
 * handled is logged. An object with the stop name ends the whole walk.
 */
#include "game/effects/mesher.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
constexpr const char* kStopName = "ARasdasdasdROW__";
}

void mesher::start() {
    if (eng::Transform* root = XXX.get()) prepare(*root->gameObject());
    log().infof("{}", count_objects);
}

// False passes up through every caller, so later siblings at all levels stay untouched, while
// objects already handled keep their changes.
bool mesher::prepare(eng::GameObject& g) {
    if (g.name() == kStopName) return false;
    if (g.getComponent<eng::Renderer>() && !g.getComponent<eng::Collider>()) {
        auto* collider = g.addComponent<eng::MeshCollider>();
        if (auto* filter = g.getComponent<eng::MeshFilter>()) collider->sharedMesh = filter->mesh;
    }
    if (auto* controller = g.getComponent<eng::Animator>()) world().destroy(controller);
    if (auto* clips = g.getComponent<eng::Animation>()) world().destroy(clips);
    // The stop object is not counted. Nothing here resets the count, so it adds to the value the
    // field already holds.
    ++count_objects;
    for (eng::GameObject* c : g.children())
        if (!prepare(*c)) return false;
    return true;
}

ENG_COMPONENT(mesher, eng::Behaviour) {
    c.field("XXX", &mesher::XXX);
    c.field("count_objects", &mesher::count_objects);
}

}  // namespace game
