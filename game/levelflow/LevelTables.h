#pragma once
// Per-level lookups of the level controller: a row of a table by level number,
// and the level roots and cut-scene cameras that the controller registers.
#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/GameManager.h"

namespace game {

// The row of level `level` (counted from 1), or null outside the table.
template <class Row, std::size_t N>
constexpr const Row* byLevel(const std::array<Row, N>& table, int level) {
    return level >= 1 && static_cast<std::size_t>(level) <= N ? &table[static_cast<std::size_t>(level - 1)] : nullptr;
}

// `go_Level1` to `go_Level30`; null outside 1 to 30.
eng::Ref<eng::GameObject>* levelRoot(GameManager& gm, int level);
// `go_Level1Camera` to `go_Level7Camera`; null outside 1 to 7.
eng::Ref<eng::GameObject>* levelCamera(GameManager& gm, int n);

}  // namespace game
