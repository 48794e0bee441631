/*
 * Hands the same two references and child name to a lookup at start and to a facing helper every
 * frame.
 */
#include "game/effects/SmoothShadowFollow.h"

#include "engine/core/Register.h"
#include "game/effects/LightFacing.h"

namespace game {

void SmoothShadowFollow::start() { findLightAndChild(*this, LightTarget, mShadow, "smooth"); }

void SmoothShadowFollow::update() { faceLight(*this, LightTarget, mShadow, "smooth"); }

ENG_COMPONENT(SmoothShadowFollow, eng::Behaviour) {}

}  // namespace game
