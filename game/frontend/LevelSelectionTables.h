#pragma once
// The level selection's Next and Back steps as rows, and the frames of its
// unlock animation. levelselection reads them; nothing else does.
#include <array>
#include <optional>

namespace game {

// What a step does with the Play button.
enum class PlayRule {
    keep,         // unchanged
    byLock,       // on when the level is open, off when it is locked
    offIfLocked,  // off when locked, otherwise unchanged
    onIfOpen,     // on when open, otherwise unchanged
};

// Page switches that a step makes (with the page buttons shown or hidden).
enum class PageStep { none, toPageTwo, toPageOne };

// One row of Next or Back: the navigation state `i` it applies to and what it
// sets. kKeep leaves a field as it is; kNone names no button.
struct NavRow {
    static constexpr int kKeep = -1;
    static constexpr int kNone = -1;

    int from = 0;
    int to = 0;
    int level = kKeep;        // the card number
    int levelselect = kKeep;  // the level Play starts
    int buttonOff = kNone;    // entry of `levels` switched off
    int buttonOn = kNone;     // entry of `levels` switched on
    int lockOf = 0;           // the level whose lock `play` reads
    PlayRule play = PlayRule::keep;
    PageStep page = PageStep::none;
    bool onlyInEnvironment1 = false;  // buttons and Play move only while environment 1 is chosen
    const char* log = nullptr;
};

// Next. From 7 the navigation goes to 0 rather than 8.
inline constexpr std::array<NavRow, 12> kNextRows = {{
    {.from = 0, .to = 1, .level = 1, .levelselect = 1},
    {.from = 1, .to = 2, .page = PageStep::toPageTwo},
    {.from = 2, .to = 3, .level = 3, .levelselect = 3, .buttonOff = 1, .buttonOn = 2, .lockOf = 3, .play = PlayRule::byLock},
    {.from = 3, .to = 4, .level = 4, .levelselect = 4, .buttonOff = 2, .buttonOn = 3, .lockOf = 4, .play = PlayRule::byLock},
    {.from = 4, .to = 5, .level = 5, .levelselect = 5, .buttonOff = 3, .buttonOn = 4, .lockOf = 5, .play = PlayRule::byLock},
    {.from = 5, .to = 6, .level = 6, .levelselect = 6, .buttonOff = 4, .buttonOn = 5, .lockOf = 6, .play = PlayRule::byLock},
    {.from = 6, .to = 7, .level = 7, .levelselect = 7, .buttonOff = 5, .buttonOn = 6, .lockOf = 7, .play = PlayRule::byLock},
    {.from = 7, .to = 0, .level = 8, .levelselect = 8, .buttonOff = 6, .buttonOn = 7, .lockOf = 8, .play = PlayRule::byLock},
    {.from = 8, .to = 9, .level = 9, .buttonOff = 7, .buttonOn = 8},
    {.from = 9, .to = 10, .level = 10, .buttonOff = 8, .buttonOn = 9, .lockOf = 10, .play = PlayRule::offIfLocked},
    {.from = 10, .to = 11, .level = 11, .buttonOff = 9, .buttonOn = 10, .lockOf = 11, .play = PlayRule::offIfLocked},
    {.from = 11, .to = 0, .level = 12, .buttonOff = 10, .buttonOn = 11, .lockOf = 12, .play = PlayRule::offIfLocked},
}};

// Back, once its checks of `i` 13 and 14 and of card 12 have passed.
inline constexpr std::array<NavRow, 8> kBackRows = {{
    {.from = 2, .to = 1, .page = PageStep::toPageOne, .log = "00"},
    {.from = 3, .to = 2, .level = 2, .levelselect = 2, .buttonOff = 2, .buttonOn = 1, .lockOf = 2, .play = PlayRule::byLock},
    {.from = 4, .to = 3, .level = 3, .levelselect = 3, .buttonOff = 3, .buttonOn = 2, .lockOf = 3, .play = PlayRule::byLock},
    {.from = 5, .to = 4, .level = 4, .levelselect = 4, .buttonOff = 4, .buttonOn = 3, .lockOf = 4, .play = PlayRule::byLock},
    {.from = 6, .to = 5, .level = 5, .levelselect = 5, .buttonOff = 5, .buttonOn = 4, .lockOf = 5, .play = PlayRule::byLock,
     .onlyInEnvironment1 = true},
    {.from = 7, .to = 6, .level = 6, .levelselect = 6, .buttonOff = 6, .buttonOn = 5, .lockOf = 6, .play = PlayRule::byLock},
    {.from = 10, .to = 9, .level = 9, .buttonOff = 9, .buttonOn = 8},
    {.from = 11, .to = 10, .level = 10, .buttonOff = 10, .buttonOn = 9, .lockOf = 10, .play = PlayRule::onIfOpen},
}};

// Back from card 12, whatever `i` is.
inline constexpr NavRow kBackFromCard12 = {
    .from = NavRow::kKeep, .to = 11, .level = 11, .buttonOff = 11, .buttonOn = 10, .lockOf = 11, .play = PlayRule::onIfOpen};

// The row of `table` for navigation state `i`, if it has one.
template <std::size_t N>
constexpr const NavRow* navRow(const std::array<NavRow, N>& table, int i) {
    for (const NavRow& r : table)
        if (r.from == i) return &r;
    return nullptr;
}

// Unlock animation of level k (2 to 10): its first glow frame and how many it has.
struct GlowRun {
    int first;
    int frames;
};
inline constexpr int kFirstGlowLevel = 2;
inline constexpr std::array<GlowRun, 9> kGlowRuns = {{
    {0, 5}, {5, 4}, {9, 5}, {14, 4}, {18, 5}, {23, 4}, {27, 5}, {32, 4}, {36, 5},
}};

constexpr std::optional<GlowRun> glowRun(int level) {
    const int k = level - kFirstGlowLevel;
    if (k < 0 || k >= static_cast<int>(kGlowRuns.size())) return std::nullopt;
    return kGlowRuns[static_cast<std::size_t>(k)];
}

}  // namespace game
