#include "game/effects/IntelliderCovenx.h"

#include "engine/core/Register.h"
#include "game/effects/LightFacing.h"

namespace game {

void IntelliderCovenx::start() { findLightAndChild(*this, LightTarget, mCollider, "collider"); }

void IntelliderCovenx::update() { faceLight(*this, LightTarget, mCollider, "collider"); }

ENG_COMPONENT(IntelliderCovenx, eng::Behaviour) {}

}  // namespace game
