#pragma once
// The race board: eight rank labels ("rank1" to "rank8") and eight name
// labels ("name1" to "name8") filled from the shared ranking list.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/vehicles/movers/Ranking_list.h"

namespace game {

class BOARD : public eng::Behaviour {
public:
    std::vector<std::string> RANKS_;  // at least 8 entries
    Ranking_list::Entries NAMES_;

    void start() override;
    // Writes the sixteen labels; a missing label is skipped.
    void SetData();
};

}  // namespace game
