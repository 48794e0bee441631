#pragma once
// Per-level amounts of the cash levels: what the payment counter asks for and
// the note picture shown at each step of the payment.
#include <array>

#include "game/levelflow/LevelTables.h"

namespace game {

// One counted drop: the picture hidden and, unless it pays the rest, the picture
// shown next and the amount left.
struct PaymentStep {
    static constexpr int kPaid = -1;
    int hide;
    int show = kPaid;
    int left = 0;
    constexpr bool pays() const { return show == kPaid; }
};

struct PaymentLevel {
    int amount;   // asked for at the start
    int picture;  // shown, pulsing, at the start
    // One-drop levels pay at any payment step and never count them.
    bool oneDrop;
    int stepCount;
    std::array<PaymentStep, 5> steps;
};

namespace detail {
using S = PaymentStep;
// clang-format off
inline constexpr std::array<PaymentLevel, 12> kPaymentLevels{{
    /* 1 */ {50, 0, true, 1, {{S{0}}}},
    /* 2 */ {100, 1, true, 1, {{S{1}}}},
    /* 3 */ {200, 1, false, 2, {{S{1, 3, 100}, S{3}}}},
    /* 4 */ {250, 0, false, 3, {{S{0, 1, 200}, S{1, 3, 100}, S{3}}}},
    /* 5 */ {50, 0, true, 1, {{S{0}}}},
    /* 6 */ {150, 0, false, 2, {{S{0, 1, 100}, S{1}}}},
    /* 7 */ {200, 1, false, 2, {{S{1, 3, 100}, S{3}}}},
    /* 8 */ {250, 0, false, 3, {{S{0, 1, 200}, S{1, 3, 100}, S{3}}}},
    /* 9 */ {300, 1, false, 3, {{S{1, 3, 200}, S{3, 4, 100}, S{4}}}},
    /* 10 */ {350, 0, false, 4, {{S{0, 1, 300}, S{1, 3, 200}, S{3, 4, 100}, S{4}}}},
    /* 11 */ {450, 0, false, 5, {{S{0, 1, 400}, S{1, 3, 300}, S{3, 4, 200}, S{4, 5, 100}, S{5}}}},
    /* 12 */ {500, 2, true, 1, {{S{2}}}},
}};
// clang-format on
}  // namespace detail

// The payment of a level; null outside levels 1 to 12.
constexpr const PaymentLevel* paymentLevel(int level) { return byLevel(detail::kPaymentLevels, level); }

// The step a drop makes at payment step `cashcount`; null for an empty cell.
constexpr const PaymentStep* paymentStep(int level, int cashcount) {
    const PaymentLevel* p = paymentLevel(level);
    if (!p) return nullptr;
    if (p->oneDrop) return &p->steps[0];
    return cashcount >= 0 && cashcount < p->stepCount ? &p->steps[static_cast<std::size_t>(cashcount)] : nullptr;
}

}  // namespace game
