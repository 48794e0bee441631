#pragma once
// The cash machine's per-level data: the amount to withdraw, the fast-cash
// levels and their right key, and the note stacks shown for an amount.
#include <array>
#include <initializer_list>
#include <optional>

namespace game {

struct WithdrawalRow {
    int level;
    int amount;
};
inline constexpr std::array<WithdrawalRow, 8> kWithdrawalAmounts{{
    {5, 100}, {6, 200}, {7, 250}, {8, 300}, {9, 350}, {10, 400}, {11, 500}, {12, 550},
}};

// The amount asked for in a level; none outside the table.
constexpr std::optional<int> withdrawalAmount(int level) {
    for (const WithdrawalRow& r : kWithdrawalAmounts)
        if (r.level == level) return r.amount;
    return std::nullopt;
}

// Fast cash is offered only in these levels; `key` is the right amount key and
// `hint` the amount the hint panel names after a wrong key.
struct FastCashRow {
    int level;
    int key;
    int hint;
};
inline constexpr std::array<FastCashRow, 2> kFastCash{{{5, 2, 100}, {11, 3, 500}}};

constexpr const FastCashRow* fastCash(int level) {
    for (const FastCashRow& r : kFastCash)
        if (r.level == level) return &r;
    return nullptr;
}

// The note stacks (`cash` indices, -1 unused) shown for a typed withdrawal.
struct NoteStackRow {
    int amount;
    std::array<int, 2> stacks;
};
inline constexpr std::array<NoteStackRow, 8> kNoteStacks{{
    {100, {1, -1}}, {200, {1, -1}}, {300, {1, -1}}, {400, {1, -1}},
    {250, {0, 1}},  {350, {0, 1}},  {500, {2, -1}}, {550, {0, 2}},
}};

constexpr std::array<int, 2> noteStacks(int amount) {
    for (const NoteStackRow& r : kNoteStacks)
        if (r.amount == amount) return r.stacks;
    return {-1, -1};
}

// The prompt before an amount: "Enter This Amount $" followed by the number.
inline constexpr const char* kAmountPrompt = "Enter This Amount $";

// Where the card rests while it is inside the machine (world).
inline constexpr float kCardSlotX = 313.775f, kCardSlotY = -101.4f, kCardSlotZ = -191.5f;

}  // namespace game
