/*
 * Lowers the world's time scale to 0.2 when the jet ski enters and puts it back to 1 shortly after
 * an exit.
 */
#include "game/vehicles/stunts/slow_motion.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/vehicles/stunts/StuntHelpers.h"
#include "game/vehicles/stunts/StuntTables.h"

namespace game {

void slow_motion::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject()->compareTag("JET")) stunts::setTimeScale(world(), stunts::kJetSlowScale);
}

// At a scale of 0.2 the 0.35 game seconds last about 1.75 real ones.
void slow_motion::onTriggerExit(eng::Collider&) { invoke("RESUME_TIME", stunts::kResumeDelay); }

void slow_motion::RESUME_TIME() { stunts::resumeTime(world()); }

ENG_COMPONENT(slow_motion, eng::Behaviour) { c.op("RESUME_TIME", &slow_motion::RESUME_TIME); }

}  // namespace game
