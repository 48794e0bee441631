/*
 * Hands the base class the constant button table by reference and lets scenes fill the joint list.
 */
#include "game/vehicles/machines/liftercontro.h"

#include "engine/core/Register.h"
#include "game/vehicles/machines/MachineTables.h"

namespace game {

const JointButtonTable& liftercontro::buttons() const { return kLiftercontroButtons; }

ENG_COMPONENT(liftercontro, JointButtonSet) { c.field("controls", &liftercontro::controls); }

}  // namespace game
