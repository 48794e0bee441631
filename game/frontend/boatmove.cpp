#include "game/frontend/boatmove.h"

#include "engine/core/Register.h"
#include "engine/packages/path/PathMover.h"
#include "game/effects/ScaleBtnEffect.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {

constexpr int kFirstStop = 2;
constexpr int kAlwaysOpenEntry = 11;

}  // namespace

void boatmove::stopAt(int level) {
    if (GameManager::Instance().i_CurrentLevel != level) return;
    if (level == 3) log().info("okkof");
    // A pause of 0 holds the boat here until something resumes it.
    if (eng::GameObject* b = boat.get())
        if (auto* mover = b->getComponent<eng::PathMover>()) mover->pause(0.0f);

    for (int n = level; n >= kFirstStop; --n)
        if (levelOpen(world().prefs(), n)) setActive(locked[n - kFirstStop], false);

    // Enabling it again later starts no second pulse: the effect begins at its start only.
    if (eng::GameObject* current = levels.at(level - kFirstStop))
        if (auto* pulse = current->getComponent<ScaleBtnEffect>()) pulse->setEnabled(true);

    // Every level up to this one becomes pressable, locked or not.
    for (int k = level - kFirstStop; k >= 0; --k) setButtonEnabled(levels[k], true);
    setButtonEnabled(levels[kAlwaysOpenEntry], true);
}

ENG_COMPONENT(boatmove, eng::Behaviour) {
    c.field("boat", &boatmove::boat);
    c.field("levels", &boatmove::levels);
    c.field("locked", &boatmove::locked);
    c.op("second", &boatmove::second);
    c.op("third", &boatmove::third);
    c.op("four", &boatmove::four);
    c.op("five", &boatmove::five);
    c.op("six", &boatmove::six);
    c.op("eight", &boatmove::eight);
    c.op("nine", &boatmove::nine);
    c.op("ten", &boatmove::ten);
    c.op("elaven", &boatmove::elaven);
    c.op("thirteen", &boatmove::thirteen);
    c.op("fiveteen", &boatmove::fiveteen);
}

}  // namespace game
