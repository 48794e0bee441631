/*
 * Draws one material at random and puts it on a skinned mesh renderer, which keeps its old
 * material when the draw gives null.
 */
#include "game/effects/RandomMaterial.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace game {

std::shared_ptr<eng::Material> drawMaterial(eng::World& world, const MaterialList& list, int size) {
    const int i = world.random().below(size);
    // With size 5 and three entries, draws 3 and 4 give null.
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}

void giveRandomMaterial(eng::Behaviour& self, const MaterialList& list, int size) {
    auto m = drawMaterial(self.world(), list, size);
    auto* skin = self.getComponent<eng::SkinnedMeshRenderer>();
    if (m && skin) skin->setSharedMaterial(std::move(m));
}

}  // namespace game
