/*
 * Turns the child "collider" toward the light through the LightFacing helpers: start() looks both
 * objects up, update() does the turning.
 */
#include "game/effects/IntelliderCircle.h"

#include "engine/core/Register.h"
#include "game/effects/LightFacing.h"

namespace game {

void IntelliderCircle::start() { findLightAndChild(*this, LightTarget, mCollider, "collider"); }

void IntelliderCircle::update() { faceLight(*this, LightTarget, mCollider, "collider"); }

ENG_COMPONENT(IntelliderCircle, eng::Behaviour) {}

}  // namespace game
