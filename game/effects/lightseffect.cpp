/*
 * Looks up the light and begins a one-second routine, which ends by calling start again, so the
 * lookup is repeated every round.
 */
#include "game/effects/lightseffect.h"

#include "engine/core/Register.h"
#include "engine/render/Light.h"

namespace game {

void lightseffect::start() {
    light_ = lig ? lig->getComponent<eng::Light>() : nullptr;
    startRoutine(everySecond());
}

eng::Routine lightseffect::everySecond() {
    co_await eng::seconds(1.0f);
    // The reference is empty when lig is unset or carries no light.
    if (eng::Light* l = light_.get()) l->setEnabled(l->enabled());
    start();
}

ENG_COMPONENT(lightseffect, eng::Behaviour) {
    c.field("lig", &lightseffect::lig);
    c.field("lig1", &lightseffect::lig1);
    c.field("time", &lightseffect::time);
}

}  // namespace game
