/*
 * Makes a single draw at start through the shared helper, with the array's length as the count,
 * and schedules nothing after it.
 */
#include "game/effects/randomize_color.h"

#include "engine/core/Register.h"
#include "engine/render/RenderAssets.h"
#include "game/effects/RandomMaterial.h"

namespace game {

void randomize_color::start() { giveRandomMaterial(*this, array, static_cast<int>(array.size())); }

ENG_COMPONENT(randomize_color, eng::Behaviour) { c.field("array", &randomize_color::array); }

}  // namespace game
