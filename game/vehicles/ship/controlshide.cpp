/*
 * Switches scene objects at the end of the ship's part and runs the hand-over to the boat.
 * shipcontrols and toopcontrol each freeze the ship through endPart and then hide their own set of
 * controls. Separately, fire only raises a flag that update polls; in level 2 this starts the
 * chain fad, fadeOut, animation, ending, linked by named delays and fade hooks. ending brings the
 * controls back for the boat.
 */
#include "game/vehicles/ship/controlshide.h"

#include "engine/core/Register.h"
#include "engine/packages/hud/Minimap.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"
#include "game/vehicles/ship/ShipTables.h"

namespace game {

namespace {

// Only the icon's visibility changes; the object that carries it stays active.
void setIconVisible(const eng::Ref<eng::GameObject>& g, bool on) {
    if (!g) return;
    if (auto* icon = g->getComponent<eng::MinimapIcon>()) icon->visible = on;
}

int level() { return GameManager::Instance().i_CurrentLevel; }

}  // namespace

void controlshide::awake() {
    fir = false;
    check = false;
}

void controlshide::update() {
    if (!fir) return;
    if (level() == ship::kBurningLevel) {
        // Repeated every frame while fir is set, so the effect comes back on if something else
        // switches it off.
        setActive(fies[0], true);
    } else if (level() == ship::kHandOverLevel && !check) {
        // fir stays set after the request, so this latch is what keeps the sequence from starting
        // again on the next frame.
        check = true;
        setActive(fies[1], true);
        invoke("fad", 1.0f);
    }
}

void controlshide::endPart() {
    hudOff(world());
    setKinematic(ship, true);
    // Tells the mode buttons that this freeze is not theirs to release when the player goes back
    // to the ship.
    shipFrozen = true;
}

void controlshide::shipcontrols() {
    endPart();
    setActive(topobtn, false);
    if (level() == 1) setActive(shipbtn, false);
    setActive(cam2, false);
    setIconVisible(arr[0], true);
    setActive(map, false);
    // Scaled to nothing rather than deactivated, which lets unhidecontrol bring the groups back by
    // scale alone.
    setGroupScale(controls, {0, 1, 2, 3}, 0.0f);
    if (ship::hidesPlayerBar(level())) setActive(playerbar, false);
}

void controlshide::toopcontrol() {
    endPart();
    if (level() == 1) setActive(topobtn, false);
    setActive(shipbtn, false);
    setActive(cam2, false);
    setIconVisible(arr[0], false);
    setIconVisible(playerarr[0], false);
    setActive(map, false);
    setActive(toopcontrols, false);
    if (ship::hidesPlayerBar(level())) setActive(playerbar, false);
}

void controlshide::fire() { fir = true; }

void controlshide::wait() { reportWin(world()); }

void controlshide::fad() {
    // The target ship goes before the fade begins, one second after its fire was lit.
    setActive(ships[0], false);
    fadeOut();
}

void controlshide::fadeOut() {
    eng::World& w = world();
    StageFadeHooks hooks;
    hooks.eachDarkStep = [&w] { setListenerPaused(w, true); };
    // The camera and the old ship are removed at full dark, where the change does not show.
    hooks.atDark = [this] {
        setActive(came, false);
        setActive(ship, false);
    };
    hooks.firstEnd = [&w] { w.log().info("bbb"); };
    // The cut-scene waits for the whole fade to end.
    hooks.afterEnd = [this] { animation(); };
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, kShipFade, std::move(hooks)));
}

void controlshide::animation() {
    setActive(ani, true);
    invoke("ending", 4.0f);
}

void controlshide::ending() {
    GameManager& gm = GameManager::Instance();
    setActive(ani, false);
    // Has to precede unhidecontrol, which shows cam2 only while cars is 0; with 1 it stays off.
    gm.cars = 1;
    gm.i = 1;
    unhidecontrol();
    setActive(boatship, true);
    // The minimap follows the boat from here on, as the old ship was hidden during the fade.
    if (map)
        if (auto* m = map->getComponent<eng::Minimap>()) m->target = boatship;
    if (level() == ship::kHandOverLevel) {
        setActive(arr, {1, 2}, true);
        setListenerPaused(world(), true);
    } else if (level() == ship::kMarkerLevel) {
        setActive(arr, {3, 4, 5}, true);
        setListenerPaused(world(), false);
    }
}

void controlshide::unhidecontrol() {
    setActive(cam1, true);
    setActive(cam2, GameManager::Instance().cars == 0);
    hudOn(world());
    // The groups have different full sizes: 1 for the first two, 2 for the others.
    setGroupScale(controls, {0, 1}, 1.0f);
    setGroupScale(controls, {2, 3}, 2.0f);
    setActive(map, true);
}

// The delayed calls find "fad" and "ending" by these names, so a rename must change both places.
ENG_COMPONENT(controlshide, eng::Behaviour) {
    c.field("controls", &controlshide::controls);
    c.field("toopcontrols", &controlshide::toopcontrols);
    c.field("shipbtn", &controlshide::shipbtn);
    c.field("topobtn", &controlshide::topobtn);
    c.field("ship", &controlshide::ship);
    c.field("map", &controlshide::map);
    c.field("ani", &controlshide::ani);
    c.field("came", &controlshide::came);
    c.field("boatship", &controlshide::boatship);
    c.field("cam1", &controlshide::cam1);
    c.field("cam2", &controlshide::cam2);
    c.field("playerbar", &controlshide::playerbar);
    c.field("ships", &controlshide::ships);
    c.field("fies", &controlshide::fies);
    c.field("arr", &controlshide::arr);
    c.field("playerarr", &controlshide::playerarr);
    c.field("fadeImg", &controlshide::fadeImg);
    c.op("shipcontrols", &controlshide::shipcontrols);
    c.op("toopcontrol", &controlshide::toopcontrol);
    c.op("fire", &controlshide::fire);
    c.op("wait", &controlshide::wait);
    c.op("fad", &controlshide::fad);
    c.op("fadeOut", &controlshide::fadeOut);
    c.op("animation", &controlshide::animation);
    c.op("ending", &controlshide::ending);
    c.op("unhidecontrol", &controlshide::unhidecontrol);
}

}  // namespace game
