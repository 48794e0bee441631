/*
 * Start asks for the level's pulse; update then polls the game manager every frame and may ask for
 * a different one.
 */
#include "game/effects/scale.h"

#include "engine/core/Register.h"
#include "game/effects/Pulses.h"
#include "game/state/GameManager.h"

namespace game {

void scale::start() { startLevelPulse(*gameObject(), 0); }

void scale::update() {
    const GameManager& gm = GameManager::Instance();
    // Level 4 still follows the stage; from level 5 on update asks for nothing.
    if (gm.i_CurrentLevel > 4) return;
    if (gm.point == 2) markerPulse(*gameObject(), kMarkerLong);
    if (gm.point == 3) markerPulse(*gameObject(), kMarkerSmall);
}

ENG_COMPONENT(scale, eng::Behaviour) {}

}  // namespace game
