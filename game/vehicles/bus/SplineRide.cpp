/*
 * Turns a mover's speed into the whole number on the speed label, and takes the driving controls
 * and display away together.
 */
#include "game/vehicles/bus/SplineRide.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/levelflow/MissionHelpers.h"

namespace game {

// Bus example: 4.3 times 7 is 30.1, cut to 30, which still passes slowEnoughToStop.
int speedReadout(float speed, int factor) { return static_cast<int>(speed * static_cast<float>(factor)); }

void showReadout(const eng::Ref<eng::GameObject>& label, int readout) {
    if (!label) return;
    const std::string text = std::to_string(readout);
    if (auto* t = label->getComponent<eng::Text>()) t->text = text;
    if (auto* t = label->getComponent<eng::TextMesh>()) t->text = text;
}

void rideControlsOff(eng::World& world, const eng::Ref<eng::GameObject>& group) {
    hideGroup(group);
    hudOff(world);
}

}  // namespace game
