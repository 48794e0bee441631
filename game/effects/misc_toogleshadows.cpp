/*
 * The button's operation looks the light up on each press and does nothing when there is none. A
 * setting other than None or Soft is not restored later.
 */
#include "game/effects/misc_toogleshadows.h"

#include "engine/core/Register.h"
#include "engine/render/Light.h"

namespace game {

void misc_toogleshadows::Toggle() {
    auto* light = getComponent<eng::Light>();
    if (!light) return;
    light->shadows = light->shadows == eng::LightShadows::None ? eng::LightShadows::Soft : eng::LightShadows::None;
}

ENG_COMPONENT(misc_toogleshadows, eng::Behaviour) { c.op("Toggle", &misc_toogleshadows::Toggle); }

}  // namespace game
