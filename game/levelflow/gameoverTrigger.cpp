#include "game/levelflow/gameoverTrigger.h"

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "game/levelflow/MissionHelpers.h"

namespace game {

// Through the guard: no game-over dialog over a won level, and `gameover` is set
// so the dialog's Continue works.
void gameoverTrigger::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag("TrafficCar"))
        levelFailGuard(world(), FailGuard::latched);
}

ENG_COMPONENT(gameoverTrigger, eng::Behaviour) {}

}  // namespace game
