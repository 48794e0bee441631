/*
 * Combines two motions: a ping-pong tween begun at start bobs the object, while update wobbles it
 * from the running game time.
 */
#include "game/effects/container.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void container::start() { bobTo(*gameObject(), 3.7f, 0.25f, eng::LoopType::pingPong); }

void container::update() { wobble(*transform(), 7, time().time()); }

ENG_COMPONENT(container, eng::Behaviour) {}

}  // namespace game
