/*
 * Moves at a fixed speed, so the 0.1 between lowered and raised takes two seconds.
 */
#include "game/vehicles/machines/MachineSteps.h"

#include "engine/tween/TweenService.h"

namespace game {

void forkTo(eng::GameObject& fork, float y) {
    eng::moveTo(fork, {{"y", y}, {"islocal", true}, {"speed", kForkSpeed}, {"easetype", eng::EaseType::linear}});
}

}  // namespace game
