/*
 * Rise and fall name each other as the next step and so repeat without end. Each takes its figures
 * from a small table, looked up by the current level.
 */
#include "game/effects/jack1.h"

#include "engine/core/Register.h"
#include "game/effects/ChainStep.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

struct JackLift {
    int level;  // 0: every other level
    float up, rest, down;
};

// The row with level 0 must stay last: it matches every level, so rows after it would not be
// reached.
constexpr JackLift kLifts[] = {{7, 0.7f, 0.2f, -0.2f}, {6, -0.2f, 0.2f, -1.3f}, {0, -0.5f, 0.3f, -1.25f}};

// Level 3 passes the rows for 7 and 6 and takes the last one: up -0.5, rest 0.3, down -1.25.
const JackLift& liftOf(int level) {
    for (const JackLift& j : kLifts)
        if (j.level == level || j.level == 0) return j;
    // The level 0 row already ends the search for any level; this gives the function a value on
    // every path.
    return kLifts[std::size(kLifts) - 1];
}

}  // namespace

void jack1::start() { startMoving(); }

void jack1::startMoving() {
    const JackLift& j = liftOf(GameManager::Instance().i_CurrentLevel);
    chainStep(*gameObject(), eng::TweenKind::move, "y", j.up, 3, j.rest, "moveDown");
}

void jack1::moveDown() {
    chainStep(*gameObject(), eng::TweenKind::move, "y", liftOf(GameManager::Instance().i_CurrentLevel).down, 3, 0,
              "startMoving");
}

ENG_COMPONENT(jack1, eng::Behaviour) {
    c.op("startMoving", &jack1::startMoving);
    c.op("moveDown", &jack1::moveDown);
}

}  // namespace game
