#pragma once
// The mission spots of the on-foot levels: which spot ends which level, how the
// level controller takes over and which level root goes off after it.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/GameManager.h"

namespace game {

enum class SpotCall { showAnimation, levelCompleteDialog };

struct MissionSpotRow {
    std::string_view trigger;
    int level;
    SpotCall call;
    eng::Ref<eng::GameObject> GameManager::*root;
};

// Checked in this order; the first row whose name and level match acts.
inline constexpr std::array<MissionSpotRow, 6> kMissionSpots{{
    {"Collider3", 3, SpotCall::showAnimation, &GameManager::go_Level3},
    {"Collider4", 4, SpotCall::showAnimation, &GameManager::go_Level4},
    {"Collider5", 5, SpotCall::showAnimation, &GameManager::go_Level5},
    {"Collider6", 6, SpotCall::showAnimation, &GameManager::go_Level6},
    {"Collider7", 7, SpotCall::showAnimation, &GameManager::go_Level7},
    // Straight to the dialog: no win flag, no guard; the dialog refuses a second showing itself.
    {"Collider8", 8, SpotCall::levelCompleteDialog, &GameManager::go_Level8},
}};

inline std::optional<MissionSpotRow> missionSpot(std::string_view trigger, int level) {
    for (const MissionSpotRow& row : kMissionSpots)
        if (row.trigger == trigger && row.level == level) return row;
    return std::nullopt;
}

}  // namespace game
