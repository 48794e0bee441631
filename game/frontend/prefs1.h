#pragma once
// Jet-ski and world locks as plain integer keys (1 locked, 0 open). No screen
// uses them yet.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class prefs1 : public eng::Behaviour {
public:
    static constexpr const char* JETSKI1 = "JETSKI1";
    static constexpr const char* JETSKI2 = "JETSKI2";
    static constexpr const char* JETSKI3 = "JETSKI3";
    static constexpr const char* JETSKI4 = "JETSKI4";
    static constexpr const char* JETSKI5 = "JETSKI5";
    static constexpr const char* WORLD2 = "WORLD22";

    std::array<std::string, 5> JETS{JETSKI1, JETSKI2, JETSKI3, JETSKI4, JETSKI5};

    void setFIRST();
    // `i` counts from 1; a jet ski outside 1 to 5 reads as open and cannot be unlocked.
    bool check_jetski_locked(int i);
    bool check_world2();
    void unlock_jetski(int i);
    void unlock_WORLD2();

private:
    // The key of jet ski i, or null outside 1 to 5.
    const std::string* jetKey(int i) const;
};

}  // namespace game
