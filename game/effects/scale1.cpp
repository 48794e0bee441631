/*
 * Asks for the level's pulse at start, then repeats the wide request each frame while point stays
 * 3.
 */
#include "game/effects/scale1.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"
#include "game/state/GameManager.h"

namespace game {

void scale1::start() { startLevelPulse(*gameObject(), 1); }

void scale1::update() {
    if (GameManager::Instance().point == 3) markerPulse(*gameObject(), kMarkerWide);
}

ENG_COMPONENT(scale1, eng::Behaviour) {}

}  // namespace game
