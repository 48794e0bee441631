#pragma once
// The light-facing family of the 2D scenes: a child of the component's object
// keeps its up axis pointed at the light object "2DLight".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Looks up the light and the direct child named `childName` (each empty when missing).
void findLightAndChild(const eng::Behaviour& self, eng::Ref<eng::GameObject>& light, eng::Ref<eng::GameObject>& child,
                       const char* childName);

// One frame: looks again for whatever is missing (warning in the log while it
// stays missing), then turns the child's up axis toward the light.
void faceLight(const eng::Behaviour& self, eng::Ref<eng::GameObject>& light, eng::Ref<eng::GameObject>& child,
               const char* childName);

}  // namespace game
