/*
 * Handles two kinds of trigger on the walking player and the change to a vehicle. Entering
 * "MissionCollider" sets the shared `point` and shows the sit button; leaving takes both back.
 * `Sit` sets `point` again, applies the level's markers and then swaps the walking camera and
 * controls for the vehicle's. The "AtmOn" branch is separate and stops the clock flag.
 */
#include "game/vehicles/controls/controlswitch.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/controls/ControlTables.h"

namespace game {

namespace {
constexpr float kGaugeScale = 1.25f;
}  // namespace

void controlswitch::onTriggerEnter(eng::Collider& other) {
    GameManager& gm = GameManager::Instance();
    if (other.compareTag("AtmOn")) {
        // The trigger is deactivated first, so it cannot bring the screen up a second time while
        // it stays inactive.
        other.gameObject()->setActive(false);
        setActive(controls, {0, 1}, false);
        setActive(cam, false);
        setActive(controls, {7, 8}, true);
        setActive(controls, {9, 10, 11}, false);
        gm.b_IsTimeEnable = false;
    } else if (other.compareTag("MissionCollider")) {
        gm.point = 1;
        setActive(sitbtn, true);
    }
}

// There is no tag check here: any collider that leaves clears `point` and hides the button.
void controlswitch::onTriggerExit(eng::Collider&) {
    GameManager::Instance().point = 0;
    setActive(sitbtn, false);
}

void controlswitch::Sit() {
    GameManager& gm = GameManager::Instance();
    gm.point = 1;
    // A level without markers skips this block and still gets the camera and control changes
    // below.
    if (const SitMarkers* m = sitMarkers(gm.i_CurrentLevel)) {
        setActive(points[m->hidden], false);
        setActive(points[m->shown], true);
        // No longer kinematic, both bodies respond to forces and gravity again.
        if (m->release) {
            setKinematic(controls[6], false);
            setKinematic(controls[8], false);
        }
    }
    setActive(cam, false);
    setActive(sitbtn, false);
    gm.i = 2;
    setActive(controls, {0, 1}, false);
    setActive(controls[13], true);
    setGroupScale(controls[2], 1.0f);
    setGroupScale(controls, {3, 4}, kGaugeScale);
    setGroupScale(controls[5], 1.0f);
    setActive(cam1, true);
    setActive(controls[0], false);
    setActive(controls, {12, 7}, true);
}

ENG_COMPONENT(controlswitch, eng::Behaviour) {
    c.field("controls", &controlswitch::controls);
    c.field("points", &controlswitch::points);
    c.field("cam", &controlswitch::cam);
    c.field("cam1", &controlswitch::cam1);
    c.field("sitbtn", &controlswitch::sitbtn);
    c.op("Sit", &controlswitch::Sit);
}

}  // namespace game
