/*
 * Turns the shared shot flag into camera rotation, and clears the flag through a delayed call on
 * the component that shakes.
 */
#include "game/vehicles/ship/CameraShake.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/state/GameManager.h"

namespace game {

bool shakeFrame(eng::Behaviour& self, const ShakeRates& rates) {
    eng::Transform& t = *self.transform();
    if (!GameManager::Instance().shootcheck) {
        t.setLocalEulerAngles({0, 0, 0});
        return false;
    }
    const float s = self.time().time();
    // A sine stays between -1 and 1, so neither angle exceeds one degree.
    t.setLocalEulerAngles({std::sin(rates.pitch * s), 0.0f, std::sin(rates.roll * s)});
    // Invoked by name, so the calling component has to register a "wait" operation.
    self.invoke("wait", rates.clearDelay);
    return true;
}

void clearShot() { GameManager::Instance().shootcheck = false; }

}  // namespace game
