/*
 * Stores a bool as an integer, with two readers that differ only in their answer for a missing
 * key.
 */
#include "game/state/BoolPrefs.h"

#include "engine/core/Prefs.h"

namespace game {

void BoolPrefs::SetBool(eng::Prefs& prefs, std::string_view name, bool booleanValue) {
    prefs.setInt(name, booleanValue ? 1 : 0);
}

bool BoolPrefs::GetBool(eng::Prefs& prefs, std::string_view name) { return prefs.getInt(name, 0) == 1; }

// A present key ignores `defaultValue`: a stored 2 reads false even when the default is true.
bool BoolPrefs::GetBool(eng::Prefs& prefs, std::string_view name, bool defaultValue) {
    if (!prefs.hasKey(name)) return defaultValue;
    return prefs.getInt(name, 0) == 1;
}

}  // namespace game
