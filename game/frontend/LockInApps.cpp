#include "game/frontend/LockInApps.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "game/frontend/AppConstants.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/state/BoolPrefs.h"

namespace game {

void LockInApps::start() {
    eng::Prefs& prefs = world().prefs();
    if (BoolPrefs::GetBool(prefs, AppConstants::IS_FIRST_TIME, false)) return;
    // The marker goes first, so a seeding cut short is not run over a won level later.
    BoolPrefs::SetBool(prefs, AppConstants::IS_FIRST_TIME, true);
    BoolPrefs::SetBool(prefs, AppConstants::CHECK_LEVEL_1_LOCKED, false);
    for (int n = 2; n <= kSeededLevels; ++n) BoolPrefs::SetBool(prefs, levelLockKey(n), true);
}

ENG_COMPONENT(LockInApps, eng::Behaviour) {}

}  // namespace game
