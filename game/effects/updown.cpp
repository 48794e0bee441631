/*
 * Checks the level once, at start, and sets up one tween. At 0.003 units a second, a rise from 0
 * to 0.00034 takes about 0.11 seconds.
 */
#include "game/effects/updown.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"

namespace game {

void updown::start() {
    const int level = GameManager::Instance().i_CurrentLevel;
    if (level != 2 && level != 11) return;
    eng::moveTo(*gameObject(), {{"y", 0.00034f}, {"islocal", true}, {"speed", 0.003f},
                                {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(updown, eng::Behaviour) {}

}  // namespace game
