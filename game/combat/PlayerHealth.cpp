/*
 * Keeps the driver of aicar in step with the car's speed each frame, and on a trigger contact
 * takes damage off the bar value shared through GameManager. Once that value is used up, it sets
 * the fail flags, disables the pause button and opens the game over dialog.
 */
#include "game/combat/PlayerHealth.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/packages/vehicles/AiCarDriver.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

void PlayerHealth::readSpeed() { carspeed = aicar ? combat::carSpeed(*aicar) : 0.0f; }

void PlayerHealth::update() {
    readSpeed();
    if (!aicar) return;
    // A car that stands is left standing: its driver only runs while it moves.
    if (auto* driver = aicar->getComponent<eng::AiCarDriver>()) driver->setEnabled(carspeed > 0.0f);
}

void PlayerHealth::onTriggerEnter(eng::Collider& other) {
    GameManager& gm = GameManager::Instance();
    if (other.compareTag("myCar")) {
        // Read again here so the damage uses the speed at the contact, not the one from the last
        // update.
        readSpeed();
        gm.barfilling -= combat::aiRamDamage(gm.i_CurrentLevel, carspeed);
        combat::setBarClip(bar, gm.barfilling);
    }
    // The test runs for whatever enters the trigger, so a bar emptied elsewhere can also end the
    // level here.
    if (gm.barfilling <= 0.0f && gm.popcheck == 0 && levelFailOpen()) {
        gm.popcheck = 1;
        gm.gameover = true;
        setPauseButtonEnabled(world(), false);
        if (GameController* gc = gamePlayController(world())) gc->ShowGameOverDialog();
    }
}

ENG_COMPONENT(PlayerHealth, eng::Behaviour) {
    c.field("bar", &PlayerHealth::bar);
    c.field("aicar", &PlayerHealth::aicar);
    c.field("carspeed", &PlayerHealth::carspeed);
}

}  // namespace game
