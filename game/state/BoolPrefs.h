#pragma once
// Bools kept in the preference store as the integer 1 (true) or 0 (false).
// The level locks "LEVEL_<n>_LOCKED" and "first_time_lock_items" live here.
#include <string_view>

namespace eng {
class Prefs;
}

namespace game {

class BoolPrefs {
public:
    BoolPrefs() = delete;
    static void SetBool(eng::Prefs& prefs, std::string_view name, bool booleanValue);
    // True only when the integer under `name` is 1; a missing key reads false.
    static bool GetBool(eng::Prefs& prefs, std::string_view name);
    // As above, but a missing key reads as `defaultValue`.
    static bool GetBool(eng::Prefs& prefs, std::string_view name, bool defaultValue);
};

}  // namespace game
