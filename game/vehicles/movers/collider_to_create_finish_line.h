#pragma once
// The race's finish trigger: each AI rider passing moves the finish-line
// effect "FXinish" to the finish spot that the preference "levelConditions"
// chooses, and the player's arrival shows the effect once.
#include "engine/core/Behaviour.h"

namespace game {

class collider_to_create_finish_line : public eng::Behaviour {
public:
    bool second = true;  // the player's arrival not yet shown
    int rank = 0;        // AI riders' passes

    void onTriggerEnter(eng::Collider& other) override;
    // Puts "FXinish" on "finish" + the chosen number; either missing, nothing moves.
    void fx1();
};

}  // namespace game
