#pragma once
// The per-level tables and the fixed amounts of the combat scripts. Health and
// damage are 32-bit floats on purpose: the number of hits that empty a bar is
// what the player feels, and it follows the float sums (0.333f takes four rams,
// 0.025f takes 41).
#include <array>
#include <cstddef>
#include <string_view>

#include "game/vehicles/machines/JointButtonSet.h"

namespace game::combat {

// ---------------------------------------------------------------- armed car combat

// The four enemy tags, in the order of their kill latches `enemy1` to `enemy4`
// and of their wrecks "car1" to "car4". Tags compare exactly.
inline constexpr std::array<std::string_view, 4> kEnemyTags = {"Enemy", "Enemy1", "Enemy2", "Enemy3"};
inline constexpr std::array<std::string_view, 4> kEnemyWrecks = {"car1", "car2", "car3", "car4"};
// The player's wreck by vehicle index 0 to 3.
inline constexpr std::array<std::string_view, 4> kPlayerWrecks = {"Player1", "Player2", "Player3", "Player4"};

// 0 to 3 for the enemy tags, -1 for any other tag.
constexpr int enemyTagIndex(std::string_view tag) {
    for (std::size_t k = 0; k < kEnemyTags.size(); ++k)
        if (kEnemyTags[k] == tag) return static_cast<int>(k);
    return -1;
}

// Kills that win levels 1 to 24 (2 to 9 in a cycle of eight); 0: the level has no target.
constexpr int killTarget(int level) { return level >= 1 && level <= 24 ? (level - 1) % 8 + 2 : 0; }

// Bullets and missiles that one pickup gives.
struct Ammo {
    int bullets;
    int missiles;
};
// By place in the cycle of eight levels.
inline constexpr std::array<Ammo, 8> kAmmoCycle = {{{4, 2}, {6, 3}, {6, 3}, {6, 3}, {6, 3}, {8, 4}, {8, 4}, {8, 4}}};
inline constexpr Ammo kAmmoLate{10, 5};  // level 25 and above
constexpr Ammo pickupAmmo(int level) {
    if (level <= 0) return {0, 0};
    if (level >= 25) return kAmmoLate;
    return kAmmoCycle[static_cast<std::size_t>((level - 1) % 8)];
}

// Bar losses and the speeds (the car package's km/h) that make a ram count.
inline constexpr float kRocketDamage = 0.15f;      // the player's bar, per enemy rocket
inline constexpr float kBulletDamage = 0.35f;      // an enemy's bar, per bullet
inline constexpr float kMissileDamage = 1.0f;      // an enemy's bar, per missile
inline constexpr float kRamDamageEnemy = 0.25f;    // an enemy's bar, per ram by a fast player
inline constexpr float kRamDamagePlayer = 0.025f;  // the player's bar, per ram by a fast enemy
inline constexpr float kPlayerRamSpeed = 10.0f;    // the player counts as ramming above this
inline constexpr float kEnemyRamSpeed = 5.0f;      // an enemy counts as ramming above this

// Seconds: a kill latch is cleared this long after it is first seen; the
// outcome's dialogs follow the decision this long after.
inline constexpr float kLatchClear = 2.0f;
inline constexpr float kOutcomeDelay = 0.5f;
// Wreck lifetimes: the player's, a killed enemy's, a fallen enemy's by tag.
inline constexpr float kPlayerWreckLife = 5.0f;
inline constexpr float kKillWreckLife = 10.0f;
inline constexpr std::array<float, 4> kFallWreckLife = {10.0f, 10.0f, 5.0f, 5.0f};

// The enemy quota and the delay of a replacement car.
inline constexpr int kEnemyQuota = 4;
inline constexpr float kSpawnDelay = 10.0f;

// The player's gun.
inline constexpr float kMissileForce = 2000.0f;   // an unlocked missile's push
inline constexpr float kMissileLife = 1.5f;       // an unlocked missile's flight
inline constexpr float kHomingSpeed = 20.0f;      // units and degrees a second
inline constexpr float kMissileHomingLife = 2.0f; // after the first homing frame
// The enemy launcher.
inline constexpr float kRocketDelay = 15.0f;      // detection to launch
inline constexpr float kRocketRearm = 20.0f;      // launch to re-arm
inline constexpr float kRocketHomingLife = 3.0f;  // after the first homing frame

// The pickup cycle.
inline constexpr float kFirstPickup = 15.0f;     // the first cycle step after the start
inline constexpr float kPickupShown = 30.0f;     // a cycle pickup stays
inline constexpr float kPickupGap = 25.0f;       // the next cycle step after a withdrawal or a pickup
inline constexpr float kLowHealthShown = 15.0f;  // the low-health pickup stays
inline constexpr float kLowHealth = 0.25f;       // the bar below which it shows
inline constexpr int kRedAmmo = 3;               // the bullet counter turns red at this or less

// ---------------------------------------------------------------- ramming arena

// Enemies 1 to 5 of an arena level by slot (-1: the level lacks it) and the kills that win.
struct ArenaLevel {
    int level;
    std::array<int, 5> slots;
    int kills;  // level 1 wins on its one bar instead
};
inline constexpr std::array<ArenaLevel, 8> kArenaLevels = {{
    {1, {0, -1, -1, -1, -1}, 1},
    {2, {1, 2, -1, -1, -1}, 2},
    {4, {3, 4, -1, -1, -1}, 2},
    {5, {5, 6, 7, -1, -1}, 3},
    {7, {8, 9, 10, -1, -1}, 3},
    {8, {11, 12, 13, 14, -1}, 4},
    {10, {15, 16, 17, 18, -1}, 4},
    {12, {19, 20, 21, 22, 23}, 5},
}};
inline constexpr int kArenaSlots = 24;

constexpr const ArenaLevel* arenaLevel(int level) {
    for (const ArenaLevel& a : kArenaLevels)
        if (a.level == level) return &a;
    return nullptr;
}
// The slot of enemy `k` (1 to 5) in `level`, or -1.
constexpr int arenaSlot(int level, int k) {
    const ArenaLevel* a = arenaLevel(level);
    return a && k >= 1 && k <= 5 ? a->slots[static_cast<std::size_t>(k - 1)] : -1;
}

// Bar loss per ram: `carspeed` above 40 selects the fast column.
inline constexpr float kArenaFastSpeed = 40.0f;
struct ArenaDamage {
    int level;
    float slow;
    float fast;
    int oddEnemy;  // 0: none; this enemy takes the odd amounts instead
    float oddSlow;
    float oddFast;
};
inline constexpr std::array<ArenaDamage, 8> kArenaDamage = {{
    {1, 0.25f, 0.333f, 0, 0.0f, 0.0f},
    {2, 0.25f, 0.333f, 0, 0.0f, 0.0f},
    {4, 0.25f, 0.333f, 1, 0.25f, 0.33f},
    {5, 0.25f, 0.333f, 0, 0.0f, 0.0f},
    {7, 0.25f, 0.333f, 0, 0.0f, 0.0f},
    {8, 0.25f, 0.333f, 0, 0.0f, 0.0f},
    {10, 0.333f, 0.333f, 0, 0.0f, 0.0f},
    {12, 0.333f, 0.5f, 4, 0.333f, 0.25f},
}};
// 0 for a level without an arena.
constexpr float arenaRamDamage(int level, int k, float carspeed) {
    const bool fast = carspeed > kArenaFastSpeed;
    for (const ArenaDamage& d : kArenaDamage)
        if (d.level == level) {
            if (d.oddEnemy == k) return fast ? d.oddFast : d.oddSlow;
            return fast ? d.fast : d.slow;
        }
    return 0.0f;
}

// A bar below this shows the enemy's fire.
constexpr float arenaFireThreshold(int level, int k) {
    return (k == 1 || k == 2) && level >= 4 && level <= 12 ? 0.25f : 0.3f;
}

// The exit runs when the kills reach the count of the level's range; the
// ranges also cover levels without an arena (3, 6 and 9).
struct ArenaWin {
    int kills;
    int fromLevel;
    int toLevel;
};
inline constexpr std::array<ArenaWin, 4> kArenaWins = {{{2, -2147483647 - 1, 4}, {3, 5, 7}, {4, 8, 10}, {5, 12, 12}}};
constexpr bool arenaWinRule(int enemy, int level) {
    for (const ArenaWin& w : kArenaWins)
        if (enemy == w.kills && level >= w.fromLevel && level <= w.toLevel) return true;
    return false;
}

// The arena's moves of its `win` object (local y) and their length.
inline constexpr float kArenaIntroY = 15.68f;
inline constexpr float kArenaExitY = 14.0f;
inline constexpr float kArenaMoveTime = 5.0f;
inline constexpr float kArenaRemoval = 3.0f;  // a destroyed enemy's car goes this long after the kill
inline constexpr float kArenaCameraDepth = -2.0f;
// Entries of `car` released after the intro, by level: first and last entry.
struct ArenaRelease {
    int level;
    int first;
    int last;
};
inline constexpr std::array<ArenaRelease, 8> kArenaReleases = {{
    {1, 1, 1}, {2, 2, 3}, {4, 4, 5}, {5, 6, 8}, {7, 9, 11}, {8, 12, 15}, {10, 16, 19}, {12, 20, 24},
}};
constexpr const ArenaRelease* arenaRelease(int level) {
    for (const ArenaRelease& r : kArenaReleases)
        if (r.level == level) return &r;
    return nullptr;
}

// ---------------------------------------------------------------- ship battle

// Levels in which a cannonball does more than destroy itself.
constexpr bool shipBattleLevel(int level) { return level == 2 || level == 7 || level == 10; }
// The level whose one target hands the player over to the boat.
inline constexpr int kHandOverLevel = 2;
// Levels with two target ships, won when both have sunk.
constexpr bool twoShipLevel(int level) { return level == 7 || level == 10; }
inline constexpr float kShipDamage = 0.4f;        // per counted hit: 1, 0.6, 0.2, -0.2
inline constexpr float kShipHitTime = 5.0f;       // seconds added to the countdown
inline constexpr float kShipEndDelay = 0.75f;     // the end of a sunk ship
inline constexpr int kShipsToWin = 2;
inline constexpr float kLevel2Push = 200000.0f;   // the level-2 target
inline constexpr float kShipOnePush = 100000.0f;  // ship one sunk
// Ship two sunk: 100000 in level 7, 150000 in level 10.
constexpr float shipTwoPush(int level) { return level == 10 ? 150000.0f : 100000.0f; }

// ---------------------------------------------------------------- cannon joints

// The cannon's joint buttons: joint 0 pitches about x between -30 and 9,
// joint 1 turns about z toward either end of three turns, joint 2 tips about
// x between 0 and -90. The first two pairs clear both hold flags; the third
// sets the flag opposite to its own name (`up1` sets `down`, `down1` sets `up`).
inline constexpr JointButtonTable kToopcontrolButtons{
    .up = {0, "x", -30.0f, 15.0f, HoldWrite::clear},
    .down = {0, "x", 9.0f, 15.0f, HoldWrite::clear},
    .right = {1, "z", 1080.0f, 25.0f, HoldWrite::clear},
    .left = {1, "z", -1080.0f, 25.0f, HoldWrite::clear},
    .up1 = {2, "x", 0.0f, 15.0f, HoldWrite::setDown, "log"},
    .down1 = {2, "x", -90.0f, 15.0f, HoldWrite::setUp},
};

// ---------------------------------------------------------------- damage without weapons

// The stunt vehicle's bar: four bumps empty it.
inline constexpr float kBumpDamage = 0.25f;
inline constexpr float kBumpEndDelay = 0.5f;     // after a collision
inline constexpr float kTriggerEndDelay = 3.0f;  // after a trigger entry
inline constexpr float kJumpForce = 100000.0f;   // along the vehicle's up axis
inline constexpr float kJumpSettle = 2.0f;       // the second jump moves follow after this

// The jump moves by level (local y of `line`, `line1` or `line2`): right after
// the jump (speed 5, delay 0.1 s) and two seconds later (speed 2.5).
struct JumpMoves {
    float lineFirst;   // `line`, every level but 10
    float lineSecond;
    float line1First;  // `line1`, level 6
    float line1Second;
    float line2First;  // `line2`, level 10
    float line2Second;
};
inline constexpr JumpMoves kJumpMoves{-7.56f, -9.33f, -7.5f, -9.26f, 4.5f, 2.03f};
inline constexpr float kJumpFirstSpeed = 5.0f;
inline constexpr float kJumpFirstDelay = 0.1f;
inline constexpr float kJumpSecondSpeed = 2.5f;

// The player's shared health lost per entry of the player into an AI car's
// trigger, by the AI car's speed and the level.
inline constexpr float kAiFastSpeed = 30.0f;
constexpr float aiRamDamage(int level, float aiSpeed) {
    const bool fast = aiSpeed > kAiFastSpeed;
    if (level >= 8) return fast ? 0.125f : 0.0675f;
    return fast ? 0.2f : 0.1f;
}

// ---------------------------------------------------------------- mouse gun

inline constexpr float kZoomFov = 55.0f;
inline constexpr float kRestFov = 90.0f;
inline constexpr float kZoomRate = 2.0f;  // blend factor per second

}  // namespace game::combat
