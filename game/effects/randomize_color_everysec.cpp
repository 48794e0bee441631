/*
 * Start takes the array's length once and makes the first draw. Each change call then draws with
 * that same count and books its successor, so the chain has no end of its own.
 */
#include "game/effects/randomize_color_everysec.h"

#include "engine/core/Register.h"
#include "engine/render/RenderAssets.h"
#include "game/effects/RandomMaterial.h"

namespace game {

void randomize_color_everysec::start() {
    size = static_cast<int>(array.size());
    giveRandomMaterial(*this, array, size);
    invoke("change", 1);
}

void randomize_color_everysec::change() {
    giveRandomMaterial(*this, array, size);
    invoke("change", 1);
}

ENG_COMPONENT(randomize_color_everysec, eng::Behaviour) {
    c.field("array", &randomize_color_everysec::array);
    c.op("change", &randomize_color_everysec::change);
}

}  // namespace game
