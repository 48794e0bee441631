#pragma once
// Steps that the vehicle scripts share: the steering layout, the current
// vehicle by index, the entry and stage fades and the level-end report.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levelflow/MissionHelpers.h"

namespace eng {
class World;
}

namespace game {

// Control-set codes of `GameManager::i` for driving.
enum class Steering : int { buttons = 1, wheel = 2, tilt = 3 };

// The car package's two steering flags for a layout: buttons both off, wheel
// on the wheel, tilt on the tilt. Writes no control-set code.
void setSteeringFlags(eng::World& world, Steering layout);
// A layout button: the control-set code and the package's flags together.
void chooseSteering(eng::World& world, Steering layout);

// The vehicle index `carsno` when it names one of the four player vehicles (0 to 3), else -1.
int currentVehicleIndex();
// The entry of `vehicles` at the vehicle index, for index 0 to 3; empty otherwise
// (and for a short list).
eng::Ref<eng::GameObject> currentVehicle(const eng::RefList<eng::GameObject>& vehicles);

// The getting-in fade: 0.4 a step every 0.05 s, 0.2 s dark.
inline constexpr StageFadeSteps kEntryFade{0.4f, 0.05f, 0.05f, 0.2f};
// The ship and approach fades: 0.1 a step, 0.15 s between darkening steps,
// 0.1 s between lightening steps, 1 s dark.
inline constexpr StageFadeSteps kShipFade{0.1f, 0.15f, 0.1f, 1.0f};

// A vehicle script's win: the standard level-end guard on "GamePlay".
void reportWin(eng::World& world);

}  // namespace game
