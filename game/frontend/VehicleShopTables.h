#pragma once
// The vehicle shop's Next and Back steps and its unlock-button offers as rows.
// carunlocking reads them with one small interpreter; nothing else does.
#include <array>
#include <cstddef>

namespace game {

// The screen objects a row switches; `loc`, `cam` and `Carno` take an entry number.
enum class ShopPart { none, sel, connect, unloc, pop1, pop2, pop3, loc, cam, Carno, nex, bac };

struct ShopSwitch {
    ShopPart part = ShopPart::none;
    int entry = 0;
    bool on = false;
};

constexpr ShopSwitch on(ShopPart p, int entry = 0) { return {p, entry, true}; }
constexpr ShopSwitch off(ShopPart p, int entry = 0) { return {p, entry, false}; }

// When the row's vehicle counts as locked, by the integer its key reads.
enum class LockRule { never, belowTwo, notOne };

constexpr bool lockedBy(LockRule rule, int value) {
    switch (rule) {
        case LockRule::belowTwo: return value < 2;
        case LockRule::notOne: return value != 1;
        case LockRule::never: break;
    }
    return false;
}

struct ShopPoint {
    float x = 0, y = 0, z = 0;
};

// One step: the `i` it applies to, the vehicle it shows, the first steps, the
// key and its rule, then what is switched when locked and when open. A locked
// vehicle among 1 to 3 also places the shared lock icon (`loc` 0).
struct ShopRow {
    static constexpr int kNoMove = -1;

    int i = 0;
    int carsno = 0;
    const char* log = nullptr;  // written before the first steps
    std::array<ShopSwitch, 3> first{};
    int camMove = kNoMove;  // the viewpoint `cam` 0 travels to
    const char* key = nullptr;
    LockRule rule = LockRule::never;
    bool placesLoc0 = false;
    ShopPoint loc0{};
    const char* lockedLog = nullptr;
    std::array<ShopSwitch, 8> ifLocked{};
    std::array<ShopSwitch, 8> ifOpen{};
};

namespace shop {

using P = ShopPart;

// Next, by `i` before the step.
inline constexpr std::array<ShopRow, 8> kNextRows = {{
    {.i = 0, .carsno = 1, .first = {on(P::bac)}, .camMove = 1, .key = "carno", .rule = LockRule::belowTwo,
     .placesLoc0 = true, .loc0 = {0, -0.15f, 1},
     .ifLocked = {on(P::unloc), on(P::loc, 0), on(P::pop1), off(P::sel), off(P::connect)},
     .ifOpen = {on(P::sel), on(P::connect), off(P::unloc), off(P::pop1), off(P::pop2), off(P::pop3), off(P::loc, 0)}},
    {.i = 1, .carsno = 2, .first = {off(P::nex)}, .camMove = 2, .key = "carno1", .rule = LockRule::notOne,
     .placesLoc0 = true, .loc0 = {-0.15f, -0.3f, 1},
     .ifLocked = {on(P::loc, 0), on(P::unloc), on(P::pop2), off(P::pop1), off(P::sel), off(P::connect)},
     .ifOpen = {on(P::sel), on(P::connect), off(P::pop1), off(P::pop2), off(P::pop3), off(P::loc, 0), off(P::unloc)}},
    {.i = 2, .carsno = 3, .first = {off(P::nex)}, .camMove = 3, .key = "carno2", .rule = LockRule::notOne,
     .placesLoc0 = true, .loc0 = {0, -0.6f, 1},
     .ifLocked = {on(P::pop3), on(P::unloc), on(P::loc, 0), off(P::pop1), off(P::pop2), off(P::sel), off(P::connect)},
     .ifOpen = {on(P::sel), on(P::connect), off(P::pop1), off(P::pop2), off(P::pop3), off(P::loc, 0), off(P::unloc)}},
    {.i = 3, .carsno = 4, .key = "carno3", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 1), on(P::cam, 1), on(P::pop2), off(P::loc, 0), off(P::cam, 0), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 1), off(P::pop2), off(P::cam, 0), off(P::loc, 0), off(P::loc, 1)}},
    {.i = 4, .carsno = 5, .first = {on(P::Carno, 5), off(P::Carno, 4)}, .key = "carno4", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 2), on(P::cam, 2), on(P::pop2), off(P::loc, 1), off(P::cam, 1), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 2), off(P::pop2), off(P::cam, 1), off(P::loc, 1), off(P::loc, 2)}},
    {.i = 5, .carsno = 6, .first = {on(P::Carno, 6), off(P::Carno, 5)}, .key = "carno5", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 3), on(P::cam, 0), on(P::pop2), off(P::loc, 2), off(P::cam, 2), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 0), off(P::pop2), off(P::cam, 2), off(P::loc, 2), off(P::loc, 3)}},
    {.i = 6, .carsno = 7, .first = {on(P::Carno, 7), off(P::Carno, 6)}, .key = "carno6", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 4), on(P::pop2), off(P::loc, 3), off(P::sel)},
     .ifOpen = {on(P::sel), off(P::pop2), off(P::loc, 3), off(P::loc, 4)}},
    {.i = 7, .carsno = 8, .first = {off(P::nex), on(P::Carno, 8), off(P::Carno, 7)}, .key = "carno7", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 5), on(P::cam, 3), on(P::pop2), off(P::loc, 4), off(P::cam, 0), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 3), off(P::pop2), off(P::cam, 0), off(P::loc, 4), off(P::loc, 5)}},
}};

// Back, by `i` after the step.
inline constexpr std::array<ShopRow, 8> kBackRows = {{
    {.i = 0, .carsno = 0, .first = {off(P::bac)}, .camMove = 0,
     .ifOpen = {on(P::sel), on(P::connect), off(P::pop1), off(P::loc, 0), off(P::unloc)}},
    {.i = 1, .carsno = 1, .first = {on(P::nex)}, .camMove = 1, .key = "carno", .rule = LockRule::belowTwo,
     .placesLoc0 = true, .loc0 = {0, -0.15f, 1}, .lockedLog = "ninii",
     .ifLocked = {on(P::pop1), on(P::unloc), on(P::loc, 0), off(P::pop2), off(P::connect)},
     .ifOpen = {on(P::sel), on(P::connect), off(P::loc, 0), off(P::pop1), off(P::pop2), off(P::pop3), off(P::unloc)}},
    {.i = 2, .carsno = 2, .log = "ok2", .first = {on(P::Carno, 2), off(P::Carno, 3)}, .camMove = 2, .key = "carno1",
     .rule = LockRule::notOne, .placesLoc0 = true, .loc0 = {0, -0.3f, 1},
     .ifLocked = {on(P::loc, 0), on(P::pop2), on(P::unloc), off(P::pop3), off(P::connect)},
     .ifOpen = {on(P::sel), on(P::connect), off(P::loc, 0), off(P::pop1), off(P::pop2), off(P::pop3), off(P::unloc)}},
    {.i = 3, .carsno = 3, .log = "ok3", .first = {on(P::Carno, 3), off(P::Carno, 4)}, .key = "carno2", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 0), on(P::cam, 0), on(P::pop2), off(P::loc, 1), off(P::cam, 1), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 0), off(P::loc, 0), off(P::loc, 1), off(P::pop1), off(P::pop2), off(P::cam, 1)}},
    {.i = 4, .carsno = 4, .log = "ok4", .first = {on(P::Carno, 4), off(P::Carno, 5)}, .key = "carno3", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 1), on(P::cam, 1), on(P::pop2), off(P::loc, 2), off(P::cam, 2), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 1), off(P::loc, 1), off(P::loc, 2), off(P::pop1), off(P::pop2), off(P::cam, 2)}},
    {.i = 5, .carsno = 5, .log = "ok5", .first = {on(P::Carno, 5), off(P::Carno, 6)}, .key = "carno4", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 2), on(P::cam, 2), on(P::pop2), off(P::loc, 3), off(P::cam, 0), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 2), off(P::loc, 2), off(P::loc, 3), off(P::pop1), off(P::pop2), off(P::cam, 0)}},
    {.i = 6, .carsno = 6, .log = "ok6", .first = {on(P::Carno, 6), off(P::Carno, 7)}, .key = "carno5", .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 3), on(P::pop2), off(P::loc, 4), off(P::sel)},
     .ifOpen = {on(P::sel), off(P::loc, 3), off(P::loc, 4), off(P::pop1), off(P::pop2)}},
    {.i = 7, .carsno = 7, .log = "ok7", .first = {on(P::nex), on(P::Carno, 7), off(P::Carno, 8)}, .key = "carno6",
     .rule = LockRule::notOne,
     .ifLocked = {on(P::loc, 4), on(P::cam, 0), on(P::pop2), off(P::loc, 5), off(P::cam, 3), off(P::sel)},
     .ifOpen = {on(P::sel), on(P::cam, 0), off(P::loc, 4), off(P::loc, 5), off(P::pop1), off(P::pop2), off(P::cam, 3)}},
}};

// The unlock button's offers, tested in this order; the first that holds acts.
// A price of 0 confirms a vehicle opened for free; the others buy with "Dollars".
struct ShopOffer {
    const char* key;
    int reads;  // the value the key must read
    int price;
    int carsno;
    std::array<ShopSwitch, 3> offs;
    int stores;  // written back under the key
};

inline constexpr std::array<ShopOffer, 6> kOffers = {{
    {"carno", 2, 0, 1, {off(P::pop1), off(P::loc, 0), off(P::unloc)}, 2},
    {"carno1", 1, 0, 2, {off(P::pop2), off(P::loc, 0), off(P::unloc)}, 1},
    {"carno2", 1, 0, 3, {off(P::pop3), off(P::loc, 0), off(P::unloc)}, 1},
    {"carno5", 0, 5000, 6, {off(P::pop2), off(P::loc, 3)}, 1},
    {"carno6", 0, 7000, 7, {off(P::pop2), off(P::loc, 4)}, 1},
    {"carno7", 0, 10000, 8, {off(P::pop2), off(P::loc, 5)}, 1},
}};

}  // namespace shop

template <std::size_t N>
constexpr const ShopRow* shopRow(const std::array<ShopRow, N>& table, int i) {
    for (const ShopRow& r : table)
        if (r.i == i) return &r;
    return nullptr;
}

}  // namespace game
