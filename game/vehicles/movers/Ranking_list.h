#pragma once
// The race's ranking: eight rank and eight name entries shared class-wide.
// An entry that was never assigned is an empty optional; nothing in the game
// fills them yet.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class Ranking_list : public eng::Behaviour {
public:
    using Entries = std::array<std::optional<std::string>, 8>;
    static Entries RANKS_;
    static Entries NAMES_;
    // Every entry unassigned again (tests only).
    static void ResetForTests();
};

}  // namespace game
