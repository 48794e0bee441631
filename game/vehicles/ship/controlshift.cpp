#include "game/vehicles/ship/controlshift.h"

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Controls.h"
#include "game/effects/BarrelEffect.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/ship/controlshide.h"

namespace game {

namespace {

// Where the cannon goes back to on the ship in ship mode.
constexpr eng::Vec3 kCannonOnShip{-1881.0f, 6.37f, 474.0f};
// The throttle the ship idles at while the cannon is worked.
constexpr float kCannonThrottle = 0.35f;

void setBoatEffect(const eng::Ref<eng::GameObject>& boat, bool on) {
    if (!boat) return;
    if (auto* e = boat->getComponent<BarrelEffect>()) e->setEnabled(on);
}

// The hub's end of the ship's part has frozen the ship for good.
bool hubFroze(eng::World& w) {
    eng::GameObject* g = w.find("GamePlay");
    const controlshide* hub = g ? g->getComponent<controlshide>() : nullptr;
    return hub && hub->shipFrozen;
}

}  // namespace

void controlshift::toop1() {
    GameManager::Instance().i = 2;
    setActive(toopbtn, false);
    setActive(camer, false);
    setActive(top1, false);
    if (eng::GameObject* lever = truckcontrol.at(3))
        if (auto* slider = lever->getComponentInChildren<eng::ValueControl>(true)) slider->setValue(kCannonThrottle);
    if (too2 && canopoint) too2->transform().setPosition(canopoint->transform().position());
    setActive(boatsaver, false);
    setBoatEffect(boat, false);
    // Only a freeze made here is the cannon's to let go.
    if (auto* rb = truck ? truck->getComponent<eng::Rigidbody>() : nullptr) cannonFreeze = cannonFreeze || !rb->isKinematic;
    setKinematic(truck, true);
    setGroupScale(truckcontrol, {0, 1, 2, 3}, 0.0f);
    setActive(toopcontrol, true);
    setActive(cam1, true);
    setActive(cam, false);
    setActive(shipbtn, true);
}

void controlshift::ship1() {
    GameManager& gm = GameManager::Instance();
    gm.i = 1;
    setActive(toopcontrol, false);
    if (gm.cars == 0) setActive(camer, true);
    if (too2) too2->transform().setLocalPosition(kCannonOnShip);
    setActive(top1, true);
    setActive(shipbtn, false);
    setActive(cam, true);
    setActive(cam1, false);
    setGroupScale(truckcontrol, {0, 1}, 1.0f);
    setGroupScale(truckcontrol, {2, 3}, 2.0f);
    setBoatEffect(boat, true);
    setActive(toopbtn, true);
    setActive(boatsaver, true);
    // Back at the helm the ship sails again, unless its part of the level is over.
    if (cannonFreeze && !hubFroze(world())) setKinematic(truck, false);
    cannonFreeze = false;
}

ENG_COMPONENT(controlshift, eng::Behaviour) {
    c.field("truck", &controlshift::truck);
    c.field("boat", &controlshift::boat);
    c.field("boatsaver", &controlshift::boatsaver);
    c.field("top1", &controlshift::top1);
    c.field("too2", &controlshift::too2);
    c.field("canopoint", &controlshift::canopoint);
    c.field("camer", &controlshift::camer);
    c.field("cam", &controlshift::cam);
    c.field("cam1", &controlshift::cam1);
    c.field("toopcontrol", &controlshift::toopcontrol);
    c.field("shipbtn", &controlshift::shipbtn);
    c.field("toopbtn", &controlshift::toopbtn);
    c.field("truckcontrol", &controlshift::truckcontrol);
    c.op("toop1", &controlshift::toop1);
    c.op("ship1", &controlshift::ship1);
}

}  // namespace game
