#pragma once
// Where the point levels park the vehicle and place the cargo, per (level,
// point). Both the parking snap (`levelcompl`) and the cargo drag (`Drag2`)
// read the same row, so a point's spot and its cargo can never disagree.
#include <array>

namespace game {

// What a row switches on at the release besides its `controls` slot.
enum class PlacementExtra { none, honeyPulse, firstObj };

struct CargoPlacement {
    static constexpr int kAnyPoint = -1;   // level 1: one row for every point
    static constexpr int kUnchanged = -1;  // the level's last point leaves `point` as it is
    static constexpr float kSpotHeight = 0.324f;

    int level;
    int point;
    float spotX, spotZ;
    float yaw;  // degrees about the vertical axis
    char moveAxis;
    float moveTarget;
    char lowerAxis;  // 'y', or 'z' for the one cargo that comes down in two steps
    float lowerTarget;
    int nextPoint;
    int arrowcount;
    int controlsSlot;
    PlacementExtra extra;

    // The cargo comes down in two steps: `lowerAxis` first, then y to kSecondLowerY.
    constexpr bool twoStepLowering() const { return lowerAxis != 'y'; }
};

// The height the two-step lowering ends at.
inline constexpr float kSecondLowerY = 0.67f;

namespace detail {
using P = CargoPlacement;
using E = PlacementExtra;
constexpr int kAny = P::kAnyPoint;
constexpr int kSame = P::kUnchanged;

// clang-format off
inline constexpr std::array<CargoPlacement, 58> kCargoPlacements{{
    {1, kAny, -345.672f, -73.282f, -180, 'x', -345.65f, 'y', 0.55f, kSame, 1, 9, E::none},
    {2, 0, -352.887f, -64.0f, -90, 'z', -64.0f, 'y', 0.67f, 1, 1, 10, E::none},
    {2, 1, -356.019f, -72.028f, -180, 'x', -356.0f, 'y', 0.55f, kSame, 2, 9, E::none},
    {3, 0, -345.672f, -73.25f, -180, 'x', -345.65f, 'y', 0.67f, 1, 1, 10, E::none},
    {3, 1, -351.143f, -66.123f, 90, 'z', -66.2f, 'y', 0.568f, 2, 2, 11, E::none},
    {3, 2, -354.35f, -63.97f, -90, 'z', -64.04f, 'y', 0.715f, 3, 3, 11, E::none},
    {3, 3, -356.019f, -71.978f, -180, 'x', -356.0f, 'y', 0.55f, kSame, 4, 9, E::none},
    {4, 0, -354.376f, -66.117f, 90, 'z', -66.1f, 'y', 0.69f, 1, 1, 10, E::none},
    {4, 1, -344.28f, -59.872f, 0, 'x', -344.32f, 'y', 0.6f, 2, 2, 10, E::none},
    {4, 2, -345.672f, -73.282f, -180, 'x', -345.65f, 'y', 0.55f, 3, 3, 11, E::honeyPulse},
    {4, 3, -352.887f, -64.0f, -90, 'z', -64.0f, 'y', 0.67f, 4, 4, 11, E::none},
    {4, 4, -351.102f, -66.118f, 90, 'z', -66.2f, 'y', 0.568f, 5, 5, 12, E::none},
    {4, 5, -360.428f, -57.023f, 0, 'x', -360.45f, 'y', 0.675f, kSame, 6, 9, E::none},
    {5, 0, -357.343f, -66.224f, 90, 'z', -66.25f, 'y', 0.515f, 1, 3, 10, E::none},
    {5, 1, -344.925f, -49.696f, -90, 'z', -49.72f, 'y', 0.54f, kSame, 4, 9, E::none},
    {6, 0, -351.148f, -66.113f, 90, 'z', -66.2f, 'y', 0.568f, 1, 3, 13, E::none},
    {6, 1, -359.276f, -69.722f, 180, 'x', -359.23f, 'y', 0.656f, 2, 4, 13, E::none},
    {6, 2, -348.358f, -63.979f, -90, 'z', -64.032f, 'y', 0.67f, kSame, 5, 9, E::none},
    {7, 0, -345.672f, -73.282f, -180, 'x', -345.65f, 'y', 0.67f, 1, 3, 12, E::none},
    {7, 1, -342.258f, -50.932f, 0, 'x', -342.27f, 'y', 0.568f, 2, 4, 12, E::none},
    {7, 2, -356.73f, -63.974f, -90, 'z', -64.0f, 'y', 0.67f, 3, 5, 12, E::none},
    {7, 3, -343.67f, -72.51f, -180, 'x', -343.675f, 'y', 0.7f, kSame, 6, 9, E::none},
    {8, 0, -357.342f, -66.2f, 90, 'z', -66.25f, 'y', 0.515f, 1, 3, 11, E::none},
    {8, 1, -359.24f, -69.71f, -180, 'x', -359.23f, 'y', 0.656f, 2, 4, 14, E::none},
    {8, 2, -341.207f, -57.296f, 180, 'x', -341.294f, 'y', 0.68f, 3, 5, 11, E::none},
    {8, 3, -358.23f, -60.468f, 180, 'x', -358.31f, 'y', 0.67f, 4, 6, 11, E::none},
    {8, 4, -349.778f, -56.192f, 180, 'x', -349.904f, 'y', 0.6f, kSame, 7, 9, E::none},
    {9, 0, -346.39f, -56.769f, 180, 'x', -346.32f, 'y', 0.67f, 1, 3, 13, E::none},
    {9, 1, -357.19f, -57.83f, 180, 'x', -357.245f, 'y', 0.65f, 2, 4, 13, E::none},
    {9, 2, -357.079f, -72.736f, 180, 'x', -357.12f, 'y', 0.65f, 3, 5, 13, E::none},
    {9, 3, -346.41f, -59.269f, 180, 'x', -346.39f, 'y', 0.67f, 4, 6, 13, E::none},
    {9, 4, -360.43f, -56.979f, 0, 'x', -360.45f, 'y', 0.675f, 5, 7, 11, E::none},
    {9, 5, -349.869f, -60.907f, -180, 'x', -349.86f, 'y', 0.67f, kSame, 8, 9, E::none},
    {10, 0, -352.735f, -69.16f, -180, 'x', -352.7f, 'y', 0.67f, 1, 3, 13, E::none},
    {10, 1, -359.246f, -72.703f, -180, 'x', -359.2f, 'y', 0.65f, 2, 4, 13, E::none},
    {10, 2, -343.368f, -57.208f, -180, 'x', -343.35f, 'y', 0.65f, 3, 5, 13, E::none},
    {10, 3, -354.235f, -61.812f, -180, 'x', -354.09f, 'y', 0.67f, 4, 6, 13, E::none},
    {10, 4, -352.73f, -72.667f, -180, 'x', -352.71f, 'y', 0.675f, 5, 7, 13, E::none},
    {10, 5, -345.599f, -63.776f, -90, 'z', -63.87f, 'y', 0.67f, 6, 8, 13, E::none},
    {10, 6, -346.998f, -57.488f, 0, 'x', -347.028f, 'y', 0.67f, kSame, 9, 9, E::none},
    {11, 0, -347.101f, -72.7f, -180, 'x', -347.12f, 'y', 0.67f, 1, 3, 13, E::none},
    {11, 1, -344.157f, -49.67f, 90, 'z', -49.66f, 'y', 0.65f, 2, 4, 13, E::none},
    {11, 2, -360.44f, -60.092f, 0, 'x', -360.408f, 'y', 0.65f, 3, 5, 13, E::none},
    {11, 3, -351.42f, -59.984f, -180, 'x', -351.464f, 'y', 0.67f, 4, 6, 13, E::none},
    {11, 4, -345.518f, -49.676f, -90, 'z', -49.67f, 'y', 0.675f, 5, 7, 13, E::none},
    {11, 5, -350.553f, -69.954f, -180, 'x', -350.587f, 'y', 0.67f, 6, 8, 13, E::none},
    {11, 6, -354.22f, -56.25f, -180, 'x', -354.236f, 'y', 0.67f, 7, 9, 13, E::none},
    {11, 7, -349.279f, -69.784f, -180, 'x', -349.265f, 'y', 0.67f, kSame, 10, 9, E::none},
    {12, 0, -349.187f, -72.747f, -180, 'x', -349.15f, 'y', 0.67f, 1, 3, 14, E::none},
    {12, 1, -345.76f, -69.664f, -180, 'x', -345.755f, 'y', 0.65f, 2, 4, 14, E::none},
    {12, 2, -352.887f, -64.0f, -90, 'z', -64.0f, 'y', 0.65f, 3, 5, 12, E::none},
    {12, 3, -356.027f, -69.535f, -180, 'x', -356.059f, 'y', 0.67f, 4, 6, 14, E::none},
    {12, 4, -355.07f, -60.149f, -180, 'x', -355.116f, 'y', 0.675f, 5, 7, 14, E::none},
    {12, 5, -346.984f, -57.497f, 0, 'x', -347.028f, 'y', 0.67f, 6, 8, 13, E::none},
    {12, 6, -347.289f, -76.95f, -90, 'y', 1.196f, 'z', -77.0f, 7, 9, 14, E::firstObj},
    {12, 7, -354.32f, -63.97f, -90, 'z', -64.04f, 'y', 0.67f, 8, 10, 12, E::none},
    {12, 8, -351.447f, -57.384f, 180, 'x', -351.48f, 'y', 0.67f, 9, 11, 14, E::none},
    {12, 9, -355.013f, -57.387f, 180, 'x', -355.027f, 'y', 0.67f, kSame, 12, 9, E::none},
}};
// clang-format on
}  // namespace detail

// The row for the vehicle heading for `point` in `level`; null when the pair has none.
constexpr const CargoPlacement* cargoPlacement(int level, int point) {
    for (const CargoPlacement& row : detail::kCargoPlacements)
        if (row.level == level && (row.point == CargoPlacement::kAnyPoint || row.point == point)) return &row;
    return nullptr;
}

inline constexpr const std::array<CargoPlacement, 58>& cargoPlacements() { return detail::kCargoPlacements; }

}  // namespace game
