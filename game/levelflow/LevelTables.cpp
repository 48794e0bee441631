/*
 * Turns a level number into a pointer to the matching reference field of the game state. The two
 * tables hold pointers to members in level order, byLevel picks the row, and the lookup applies it
 * to the GameManager it was given. The result points into that object, so writing through it
 * changes the field itself, and it must not outlive the object.
 */
#include "game/levelflow/LevelTables.h"

namespace game {

namespace {

using Field = eng::Ref<eng::GameObject> GameManager::*;

// The position is the level number less one: level 7 reads entry 6, so entries must stay in order.
constexpr std::array<Field, 30> kRoots = {
    &GameManager::go_Level1,  &GameManager::go_Level2,  &GameManager::go_Level3,  &GameManager::go_Level4,
    &GameManager::go_Level5,  &GameManager::go_Level6,  &GameManager::go_Level7,  &GameManager::go_Level8,
    &GameManager::go_Level9,  &GameManager::go_Level10, &GameManager::go_Level11, &GameManager::go_Level12,
    &GameManager::go_Level13, &GameManager::go_Level14, &GameManager::go_Level15, &GameManager::go_Level16,
    &GameManager::go_Level17, &GameManager::go_Level18, &GameManager::go_Level19, &GameManager::go_Level20,
    &GameManager::go_Level21, &GameManager::go_Level22, &GameManager::go_Level23, &GameManager::go_Level24,
    &GameManager::go_Level25, &GameManager::go_Level26, &GameManager::go_Level27, &GameManager::go_Level28,
    &GameManager::go_Level29, &GameManager::go_Level30,
};

constexpr std::array<Field, 7> kCameras = {
    &GameManager::go_Level1Camera, &GameManager::go_Level2Camera, &GameManager::go_Level3Camera,
    &GameManager::go_Level4Camera, &GameManager::go_Level5Camera, &GameManager::go_Level6Camera,
    &GameManager::go_Level7Camera,
};

}  // namespace

eng::Ref<eng::GameObject>* levelRoot(GameManager& gm, int level) {
    const Field* f = byLevel(kRoots, level);
    // The inner star reads the table row, the outer `.*` applies that member pointer to `gm`.
    return f ? &(gm.**f) : nullptr;
}

eng::Ref<eng::GameObject>* levelCamera(GameManager& gm, int n) {
    const Field* f = byLevel(kCameras, n);
    return f ? &(gm.**f) : nullptr;
}

}  // namespace game
