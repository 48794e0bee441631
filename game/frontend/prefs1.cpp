/*
 * Stores the jet-ski and world locks as preferences in which 1 means locked and any other value
 * reads as open, with both jet-ski calls going through one range-checked key lookup.
 */
#include "game/frontend/prefs1.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"

namespace game {

const std::string* prefs1::jetKey(int i) const {
    // Jet skis count from 1 and the array from 0, so 5 reads JETS[4], while 0 and 6 give null.
    if (i < 1 || i > static_cast<int>(JETS.size())) return nullptr;
    return &JETS[static_cast<std::size_t>(i - 1)];
}

// Overwrites whatever is stored, so calling it again locks everything but jet ski 1 once more.
void prefs1::setFIRST() {
    eng::Prefs& prefs = world().prefs();
    prefs.setInt(JETSKI1, 0);
    prefs.setInt(JETSKI2, 1);
    prefs.setInt(JETSKI3, 1);
    prefs.setInt(JETSKI4, 1);
    prefs.setInt(JETSKI5, 1);
    prefs.setInt(WORLD2, 1);
}

bool prefs1::check_jetski_locked(int i) {
    const std::string* key = jetKey(i);
    return key && world().prefs().getInt(*key) == 1;
}

bool prefs1::check_world2() { return world().prefs().getInt(WORLD2) == 1; }

void prefs1::unlock_jetski(int i) {
    if (const std::string* key = jetKey(i)) world().prefs().setInt(*key, 0);
}

void prefs1::unlock_WORLD2() { world().prefs().setInt(WORLD2, 0); }

ENG_COMPONENT(prefs1, eng::Behaviour) {
    c.op("setFIRST", &prefs1::setFIRST);
    c.op("check_jetski_locked", &prefs1::check_jetski_locked);
    c.op("check_world2", &prefs1::check_world2);
    c.op("unlock_jetski", &prefs1::unlock_jetski);
    c.op("unlock_WORLD2", &prefs1::unlock_WORLD2);
}

}  // namespace game
