#pragma once
// Random materials for a renderer, drawn from a list the scene fills.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace game {

using MaterialList = std::vector<std::shared_ptr<eng::Material>>;

// Draws an index below `size` and returns that entry of `list`; null when the
// draw falls outside the list (an empty list included).
std::shared_ptr<eng::Material> drawMaterial(eng::World& world, const MaterialList& list, int size);

// Gives the skinned mesh renderer of the behaviour's object a drawn material;
// nothing when there is no such renderer or nothing to draw.
void giveRandomMaterial(eng::Behaviour& self, const MaterialList& list, int size);

}  // namespace game
