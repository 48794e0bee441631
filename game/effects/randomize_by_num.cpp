/*
 * Draws a material at start, then keeps going because each change call books the next one. The
 * draws use the array length taken once at start.
 */
#include "game/effects/randomize_by_num.h"

#include "engine/core/Register.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "game/effects/RandomMaterial.h"

namespace game {

void randomize_by_num::start() {
    size = static_cast<int>(array.size());
    fillSlot();
    invoke("change", 1);
}

void randomize_by_num::change() {
    // Booked before the draw, so an early return in fillSlot does not end the chain.
    invoke("change", 1);
    fillSlot();
}

void randomize_by_num::fillSlot() {
    auto m = drawMaterial(world(), array, size);
    auto* r = getComponent<eng::Renderer>();
    if (!m || !r) return;
    // The renderer takes its materials as a whole list, so the other slots are read first and
    // handed back unchanged.
    mats = r->sharedMaterials();
    if (no < 0 || no >= static_cast<int>(mats.size())) return;  // no such slot on this renderer
    mats[static_cast<std::size_t>(no)] = std::move(m);
    r->setSharedMaterials(mats);
}

ENG_COMPONENT(randomize_by_num, eng::Behaviour) {
    c.field("array", &randomize_by_num::array);
    c.field("no", &randomize_by_num::no);
    c.op("change", &randomize_by_num::change);
}

}  // namespace game
