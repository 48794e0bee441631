/*
 * Trigger contacts become tweens and camera settings here, with the tag of the touched collider
 * choosing the action. Enter events set the far clip distance, stay events ask for a barrier's
 * open pose and exit events for its closed one. The helpers find their target by its place in
 * gateobj and do nothing when the entry, or the camera component, is absent.
 */
#include "game/missions/props/GateOpen.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenService.h"

namespace game {

namespace {

enum Gate { kSliding = 0, kPickup = 1, kDrop = 2, kCamera = 3 };

void setFarClip(const eng::RefList<eng::GameObject>& gates, float distance) {
    if (eng::GameObject* g = gates.at(kCamera))
        if (auto* cam = g->getComponent<eng::Camera>()) cam->farClipPlane = distance;
}

// Requested on every physics step inside a zone: an identical table keeps the running tween.
void slide(const eng::RefList<eng::GameObject>& gates, float z) {
    if (eng::GameObject* g = gates.at(kSliding))
        eng::moveTo(*g, {{"z", z}, {"time", 2}, {"isLocal", true}, {"easetype", eng::EaseType::linear}});
}

void swing(const eng::RefList<eng::GameObject>& gates, int which, const char* axis, float angle, float time,
           eng::EaseType ease) {
    if (eng::GameObject* g = gates.at(which)) eng::rotateTo(*g, {{axis, angle}, {"time", time}, {"easetype", ease}});
}

}  // namespace

void GateOpen::onTriggerEnter(eng::Collider& other) {
    // These two tags differ only in the case of the first letter: "Point" gives 100, "point" gives
    // 60.
    if (other.compareTag("Point")) setFarClip(gateobj, 100.0f);
    else if (other.compareTag("point")) setFarClip(gateobj, 60.0f);
}

void GateOpen::onTriggerStay(eng::Collider& other) {
    if (other.compareTag("Gate1")) slide(gateobj, 68.5f);
    else if (other.compareTag("Collect")) swing(gateobj, kPickup, "x", -45.0f, 1.5f, eng::EaseType::easeInBounce);
    else if (other.compareTag("Drop")) swing(gateobj, kDrop, "z", -45.0f, 1.5f, eng::EaseType::easeInBounce);
}

void GateOpen::onTriggerExit(eng::Collider& other) {
    // The targets are fixed values, not offsets, so an opening cut short still closes to z 71.53.
    if (other.compareTag("Gate1")) slide(gateobj, 71.53f);
    else if (other.compareTag("Collect")) swing(gateobj, kPickup, "x", -90.0f, 2.0f, eng::EaseType::easeOutBounce);
    else if (other.compareTag("Drop")) swing(gateobj, kDrop, "z", 0.0f, 2.0f, eng::EaseType::easeOutBounce);
}

ENG_COMPONENT(GateOpen, eng::Behaviour) { c.field("gateobj", &GateOpen::gateobj); }

}  // namespace game
