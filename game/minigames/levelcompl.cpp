#include "game/minigames/levelcompl.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/PointTables.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

void disableRenderer(eng::World& world, std::string_view name) {
    if (eng::GameObject* g = world.find(name))
        if (auto* r = g->getComponent<eng::MeshRenderer>()) r->setEnabled(false);
}

}  // namespace

void levelcompl::onTriggerEnter(eng::Collider& other) {
    // Tags are compared exactly: "point" is not a point.
    if (other.compareTag("Point")) arriveAtPoint(other);
    else if (other.compareTag("endingpoint")) reachFinalMarker(other);
}

void levelcompl::freeze(eng::Collider& trigger) {
    // Each point fires once.
    trigger.gameObject()->setActive(false);
    if (auto* body = gameObject()->getComponent<eng::Rigidbody>()) body->isKinematic = true;
    GameManager::Instance().pointstop = true;
    setGroupScale(control, {0, 1, 2, 3}, 0.0f);
    setActive(control, {4, 5}, false);
}

void levelcompl::arriveAtPoint(eng::Collider& trigger) {
    freeze(trigger);
    const GameManager& gm = GameManager::Instance();
    // Without a row the vehicle waits where it stopped; the countdown keeps running.
    if (const CargoPlacement* row = cargoPlacement(gm.i_CurrentLevel, gm.point)) {
        eng::Transform& t = gameObject()->transform();
        t.setLocalPosition({row->spotX, CargoPlacement::kSpotHeight, row->spotZ});
        t.setLocalEulerAngles({0.0f, row->yaw, 0.0f});
    }
}

void levelcompl::reachFinalMarker(eng::Collider& trigger) {
    freeze(trigger);
    setActive(control[6], true);
    GameManager::Instance().b_IsTimeEnable = false;
    // The timer goes; the pause button stays usable.
    disableRenderer(world(), "TimerText");
    disableRenderer(world(), "TimerBg");
}

ENG_COMPONENT(levelcompl, eng::Behaviour) { c.field("control", &levelcompl::control); }

}  // namespace game
