/*
 * Runs the arena's intro and exit as two tweens of `win`, each finished by a callback. `start`
 * raises the intro tween, whose end calls `stop2` to switch off the camera and free the cars;
 * `Down` starts the exit tween, whose end calls `stop3`. The callbacks are found by name on this
 * object, so they must stay registered as operations.
 */
#include "game/combat/moveup.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenService.h"
#include "game/combat/CombatTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

// The pause button's renderer and button together (the countdown's parts stay as they are).
void pauseButtonShown(eng::World& world, bool on) {
    if (eng::GameObject* g = world.find("PauseBtn"))
        if (auto* r = g->getComponent<eng::MeshRenderer>()) r->setEnabled(on);
    setPauseButtonEnabled(world, on);
}

}  // namespace

void moveup::start() {
    if (!win) return;
    eng::moveTo(*win, {{"y", combat::kArenaIntroY},
                       {"time", combat::kArenaMoveTime},
                       {"islocal", true},
                       {"easetype", eng::EaseType::easeInCubic},
                       {"oncomplete", "stop2"},
                       {"oncompletetarget", gameObject()}});
}

void moveup::stop2() {
    setActive(camer, false);
    pauseButtonShown(world(), true);
    setKinematic(car[0], false);
    // The player's car is freed in every level; the table adds a run of enemy cars with both ends
    // included, so first 2 and last 4 would free cars 2, 3 and 4.
    if (const combat::ArenaRelease* r = combat::arenaRelease(GameManager::Instance().i_CurrentLevel))
        for (int k = r->first; k <= r->last; ++k) setKinematic(car[k], false);
}

void moveup::Down() {
    // In level 1 `enemyhealth` calls the exit as soon as the bar is empty, without holding the
    // enemy or scheduling its removal, so both are done here.
    if (GameManager::Instance().i_CurrentLevel == 1) {
        setActive(arrow, true);
        pauseButtonShown(world(), false);
        setActive(car[1], false);
        setKinematic(car[1], true);
    }
    pauseButtonShown(world(), false);
    setActive(camer, true);
    if (!win) return;
    eng::moveTo(*win, {{"y", combat::kArenaExitY},
                       {"time", combat::kArenaMoveTime},
                       {"islocal", true},
                       {"easetype", eng::EaseType::easeInCubic},
                       {"oncomplete", "stop3"},
                       {"oncompletetarget", gameObject()}});
}

void moveup::stop3() {
    setActive(camer, false);
    // `camer` may be unset, and its object may carry no camera component, so both are tested
    // before the depth is changed.
    if (camer)
        if (auto* cam = camer->getComponent<eng::Camera>()) cam->depth = combat::kArenaCameraDepth;
}

ENG_COMPONENT(moveup, eng::Behaviour) {
    c.field("camer", &moveup::camer);
    c.field("win", &moveup::win);
    c.field("arrow", &moveup::arrow);
    c.field("car", &moveup::car);
    c.op("stop2", &moveup::stop2);
    c.op("stop3", &moveup::stop3);
    c.op("Down", &moveup::Down);
}

}  // namespace game
