/*
 * Reads the lever's position as a gear and stores it in the shared `Gera`: 1 for low, 0 for
 * neutral, 2 for high. `down` does all the work and reads the lever afresh on each call. Each
 * driving gear enables the car's input and swaps the two markers; neutral only disables the input,
 * so the last marker stays up.
 */
#include "game/vehicles/controls/grea.h"

#include "engine/core/Register.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/ui/Controls.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

namespace {
constexpr float kMarkerScale = 1.25f;

eng::Scrollbar* lever(const eng::RefList<eng::GameObject>& controls) {
    eng::GameObject* g = controls.at(2);
    return g ? g->getComponent<eng::Scrollbar>() : nullptr;
}

void setCarInput(const eng::RefList<eng::GameObject>& cars, bool on) {
    if (eng::GameObject* car = currentVehicle(cars).get())
        if (auto* c = car->getComponent<eng::CarController>()) c->inputEnabled = on;
}
}  // namespace

void grea::start() {
    // 0.5 lies in the neutral band.
    if (eng::Scrollbar* s = lever(controls)) s->setValue(0.5f);
}

void grea::down() {
    eng::Scrollbar* s = lever(controls);
    if (!s) return;
    const float v = s->value();
    // A lever at 0.35f widens to about 0.349999994, so it counts as low and not as neutral.
    const double wide = v;  // the middle band's bounds are doubles, the high band's floats
    GameManager& gm = GameManager::Instance();
    if (v >= 0.0f && wide <= 0.35) {
        gm.Gera = 1;
        setCarInput(cars, true);
        setGroupScale(controls[0], 0.0f);
        setGroupScale(controls[1], kMarkerScale);
    }
    if (wide >= 0.35 && wide <= 0.7) {
        gm.Gera = 0;
        setCarInput(cars, false);
    }
    // Between 0.7 and 0.75 no band matches: at 0.72 the gear, the car input and the markers all
    // stay as they were.
    if (v >= 0.75f && v <= 1.0f) {
        gm.Gera = 2;
        setCarInput(cars, true);
        setGroupScale(controls[1], 0.0f);
        setGroupScale(controls[0], kMarkerScale);
    }
}

ENG_COMPONENT(grea, eng::Behaviour) {
    c.field("cars", &grea::cars);
    c.field("controls", &grea::controls);
    c.op("down", &grea::down);
    c.op("btn", &grea::btn);
    c.op("enginoff", &grea::enginoff);
    c.op("up", &grea::up);
}

}  // namespace game
