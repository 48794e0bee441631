/*
 * Starts endless ping-pong scale tweens and holds the table of targets for the level markers.
 * startLevelPulse() takes the current level from GameManager, levelPulseTarget() turns column and
 * level into a table cell, and scalePulse() starts the tween if that cell is set. markerPulse()
 * bypasses the table for callers that bring their own cell, with the same timing and easing, so
 * both kinds swing alike.
 */
#include "game/effects/Pulses.h"

#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// Levels count from 1, so level n is stored in row n - 1.
constexpr int kLevels = 12;
// Columns count from 0, so `scale9` is column 9, the last.
constexpr int kColumns = 10;
// Its `set` stays false, which marks a level where the column has no pulse and keeps that apart
// from a real target.
constexpr PulseCell none{};

// Row per level 1 to 12; columns `scale`, `scale1` ... `scale9`.
// clang-format off
constexpr PulseCell kLevelPulses[kLevels][kColumns] = {
    /* 1 */ {kMarkerLong, none, none, none, none, none, none, none, none, none},
    /* 2 */ {kMarkerSmall, kMarkerWide, kMarkerWide, kMarkerWide, kMarkerWide, kMarkerWide, none, none, none, none},
    /* 3 */ {kMarkerLong, pulseTo(0.73f, 0.21f, 2.04f), pulseTo(0.73f), pulseTo(0.73f), pulseTo(0.73f), pulseTo(0.73f),
             none, none, none, none},
    /* 4 */ {none, pulseTo(0.73f, 0.21f, 2.04f), pulseTo(0.0195f, 0.0048f, 0.046f), pulseTo(0.673f, 0.196f, 1.88f),
             pulseTo(0.524f, 0.844f, 0.46f), pulseTo(0.524f, 0.844f, 0.46f), none, none, none, none},
    /* 5 */ {pulseTo(1.0545f), pulseTo(0.033f), none, none, none, none, none, none, none, none},
    /* 6 */ {pulseTo(0.416f, 0.67f, 0.3644f), pulseTo(0.73f, 0.21f, 2.04f), pulseTo(0.019f, 0.0055f, 0.0525f),
             none, none, none, none, none, none, none},
    /* 7 */ {kMarkerLong, pulseTo(0.028f), pulseTo(0.656f, 0.722f, 0.581f), pulseTo(0.448f, 0.672f, 0.448f), none, none,
             none, none, none, none},
    /* 8 */ {pulseTo(1.0545f), pulseTo(0.019f, 0.0056f, 0.054f), pulseTo(0.019f, 0.0055f, 0.0525f),
             pulseTo(0.7933f, 0.58f, 0.58f), pulseTo(0.65f, 0.65f, 0.6f), pulseTo(0.65f, 0.65f, 0.6f), none, none, none,
             none},
    /* 9 */ {pulseTo(0.405f, 0.652f, 0.354f), pulseTo(0.021f, 0.0061f, 0.0585f), pulseTo(0.0195f, 0.0048f, 0.046f),
             pulseTo(0.0178f, 0.0052f, 0.04968f), pulseTo(0.3909f, 0.655f, 0.223f), pulseTo(0.785f), pulseTo(0.785f),
             pulseTo(0.785f), pulseTo(0.785f), pulseTo(0.785f)},
    /* 10 */ {pulseTo(0.6237f, 0.2191f, 2.094f), pulseTo(0.02f, 0.0056f, 0.053f), pulseTo(0.01872f, 0.0055f, 0.0522f),
              pulseTo(0.253f, 0.235f, 0.3375f), pulseTo(0.02f, 0.0057f, 0.0546f), pulseTo(0.654f, 0.5785f, 0.604f),
              pulseTo(0.48f), pulseTo(0.48f), pulseTo(0.48f), pulseTo(0.48f)},
    /* 11 */ {pulseTo(0.01937f, 0.00565f, 0.054f), pulseTo(0.0287f), pulseTo(0.01886f, 0.0055f, 0.0526f),
              pulseTo(0.7427f), pulseTo(0.022f), pulseTo(0.019f, 0.0056f, 0.0536f), pulseTo(0.878f),
              pulseTo(0.3597f, 0.35967f, 0.161f), pulseTo(0.3597f, 0.35967f, 0.161f),
              pulseTo(0.3597f, 0.35967f, 0.161f)},
    /* 12 */ {kMarkerSmall, pulseTo(0.015f, 0.0043f, 0.055f), pulseTo(0.73f), pulseTo(0.022f, 0.0051f, 0.0487f),
              pulseTo(0.508f, 0.69f, 0.531f), pulseTo(0.47f, 0.752f, 0.41f), pulseTo(0.48f),
              pulseTo(0.029f, 0.0086f, 0.082f), pulseTo(0.5151f), pulseTo(0.6425f, 0.1875f, 1.79f)},
};
// clang-format on

}  // namespace

// Checks both bounds before touching the table, so any int may be passed. Column 1 in level 5
// reads kLevelPulses[4][1] and gives 0.033 on all three axes; column 2 in level 5 is unset and
// gives nullopt, as do levels 0 and 13.
std::optional<eng::Vec3> levelPulseTarget(int column, int level) {
    if (level < 1 || level > kLevels || column < 0 || column >= kColumns) return std::nullopt;
    const PulseCell& cell = kLevelPulses[level - 1][column];
    if (!cell.set) return std::nullopt;
    return cell.value();
}

// `seconds` covers one direction only: 0.5 makes a full swing out and back last one second.
void scalePulse(eng::GameObject& g, const eng::Vec3& to, float seconds, eng::EaseType ease) {
    eng::scaleTo(g, {{"x", to.x}, {"y", to.y}, {"z", to.z}, {"time", seconds}, {"easetype", ease},
                     {"loopType", eng::LoopType::pingPong}});
}

// Uses the cell's numbers without looking at `set`, so pass a cell made by pulseTo(); a default
// one would mean a target scale of zero.
void markerPulse(eng::GameObject& g, const PulseCell& to) {
    scalePulse(g, to.value(), 0.5f, eng::EaseType::easeOutElastic);
}

// The level is read once, at the call, so it must be set beforehand; a later level change does not
// retarget a pulse already started.
void startLevelPulse(eng::GameObject& g, int column) {
    if (auto to = levelPulseTarget(column, GameManager::Instance().i_CurrentLevel))
        scalePulse(g, *to, 0.5f, eng::EaseType::easeOutElastic);
}

}  // namespace game
