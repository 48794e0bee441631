#pragma once
// The fuel stops' data: the station's price by vehicle, the pump's price, and
// the control groups each hides during a paid refuelling.
#include <array>
#include <cstdint>

namespace game {

// The station's price: the money needed and the money charged (vehicle 0 needs
// more than it pays).
struct FuelPrice {
    int carsno;
    int needed;
    int charged;
};
inline constexpr std::array<FuelPrice, 3> kFuelPrices{{{0, 70, 50}, {2, 100, 100}, {3, 70, 70}}};

constexpr const FuelPrice* fuelPrice(int carsno) {
    for (const FuelPrice& p : kFuelPrices)
        if (p.carsno == carsno) return &p;
    return nullptr;
}

inline constexpr int kPumpPrice = 500;  // needed and charged, whatever the vehicle

// How a control group is hidden and shown again.
enum class GroupWay : std::uint8_t { scale, activate };

struct FuelGroup {
    int index;
    GroupWay way;
    bool backOnlyInLevels9To12 = false;
};

// Besides these, the steering groups of the control set are scaled: 2 and 3
// for the steering buttons (set 1), 7 for the other sets.
inline constexpr std::array<FuelGroup, 8> kStationGroups{{
    {0, GroupWay::scale},
    {1, GroupWay::scale},
    {4, GroupWay::activate, true},
    {5, GroupWay::scale},
    {6, GroupWay::activate},
    {8, GroupWay::activate},
    {10, GroupWay::activate},
    {11, GroupWay::scale},
}};
inline constexpr std::array<FuelGroup, 6> kPumpGroups{{
    {0, GroupWay::scale},
    {1, GroupWay::scale},
    {4, GroupWay::activate},
    {5, GroupWay::activate},
    {6, GroupWay::activate},
    {8, GroupWay::activate},
}};

inline constexpr int kOutOfMoneyNotice = 9;  // `controls` entry of both stops

}  // namespace game
