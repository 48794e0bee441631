/*
 * Defines the shared rank and name arrays, whose entries all begin as unassigned optionals.
 */
#include "game/vehicles/movers/Ranking_list.h"

#include "engine/core/Register.h"

namespace game {

Ranking_list::Entries Ranking_list::RANKS_;
Ranking_list::Entries Ranking_list::NAMES_;

void Ranking_list::ResetForTests() {
    RANKS_ = {};
    NAMES_ = {};
}

ENG_COMPONENT(Ranking_list, eng::Behaviour) {}

}  // namespace game
