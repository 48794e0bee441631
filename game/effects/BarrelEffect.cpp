/*
 * Zeroes the object's local rotation each frame between switching both particle objects off and
 * on, so neither is active while the transform changes.
 */
#include "game/effects/BarrelEffect.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void BarrelEffect::awake() { i = 0; }

void BarrelEffect::update() {
    setActive(particels, false);
    setActive(partic, false);
    transform()->setLocalEulerAngles({0, 0, 0});
    setActive(partic, true);
    setActive(particels, true);
}

ENG_COMPONENT(BarrelEffect, eng::Behaviour) {
    c.field("particels", &BarrelEffect::particels);
    c.field("partic", &BarrelEffect::partic);
}

}  // namespace game
