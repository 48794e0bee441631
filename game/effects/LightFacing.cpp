/*
 * Finds the light and a named child, then rotates the child so that its up axis points at the
 * light. The caller holds both references, which serve as a cache: faceLight() searches only when
 * one is empty, so an object that appears late is picked up on a later frame.
 */
#include "game/effects/LightFacing.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/core/World.h"

namespace game {

namespace {
constexpr const char* kLightName = "2DLight";
}

void findLightAndChild(const eng::Behaviour& self, eng::Ref<eng::GameObject>& light, eng::Ref<eng::GameObject>& child,
                       const char* childName) {
    light = self.world().find(kLightName);
    child = self.gameObject()->childByName(childName);
}

void faceLight(const eng::Behaviour& self, eng::Ref<eng::GameObject>& light, eng::Ref<eng::GameObject>& child,
               const char* childName) {
    if (!light) light = self.world().find(kLightName);
    if (!light) {
        self.log().warning("2DLight object not found");
        return;
    }
    if (!child) child = self.gameObject()->childByName(childName);
    if (!child) {
        self.log().warning("NOT Collider Found");
        return;
    }
    const eng::Vec3 toLight = light->transform().position() - self.transform()->position();
    // Normalizing a zero-length vector would divide by zero.
    if (glm::length(toLight) <= 0.0f) return;  // on the light: no direction to face
    // Sets the shortest turn from up to the light's direction outright, so turns from earlier
    // frames do not add up.
    child->transform().setRotation(glm::rotation(eng::axis::up, glm::normalize(toLight)));
}

}  // namespace game
