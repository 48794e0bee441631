/*
 * Switches between three steering layouts by showing, hiding and scaling entries of `controls`,
 * then passing the chosen mode to the shared steering helpers. Every choice, and the start, also
 * schedules `wait`, which puts element 6 back at one fixed place. `start` sets only the steering
 * flags and leaves the layout objects as the scene has them.
 */
#include "game/vehicles/controls/controlsawitch.h"

#include "engine/core/Register.h"
#include "engine/ui/UiElement.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/vehicles/VehicleHelpers.h"

namespace game {

namespace {
constexpr eng::Vec2 kPanelPlace{-179.0f, 50.0f};
constexpr float kSettleFirst = 0.3f;
constexpr float kSettle = 0.1f;

// Interface elements are placed by anchored position. An object without a RectTransform gets the
// same x and y as a local position and keeps its own z.
void placeElement(const eng::Ref<eng::GameObject>& g, eng::Vec2 at) {
    if (!g) return;
    if (auto* r = g->getComponent<eng::RectTransform>()) {
        r->setAnchoredPosition(at);
        return;
    }
    const eng::Vec3 p = g->transform().localPosition();
    g->transform().setLocalPosition({at.x, at.y, p.z});
}
}  // namespace

void controlsawitch::start() {
    setSteeringFlags(world(), Steering::buttons);
    placeElement(controls[6], kPanelPlace);
    // Placed at once and again after 0.3 s, so a move made in between does not last.
    invoke("wait", kSettleFirst);
}

void controlsawitch::leftr() {
    setActive(controls[0], true);
    setActive(controls[1], false);
    // The steering buttons are scaled, not deactivated: 1 shows them here and 0 hides them in
    // `street`.
    setGroupScale(controls, {2, 3}, 1.0f);
    hideGroup(controls[4]);
    chooseSteering(world(), Steering::buttons);
    invoke("wait", kSettle);
}

void controlsawitch::street() {
    setActive(controls[0], false);
    setGroupScale(controls, {2, 3}, 0.0f);
    showGroup(controls[4]);
    setActive(controls[5], true);
    chooseSteering(world(), Steering::wheel);
    invoke("wait", kSettle);
}

void controlsawitch::Title() {
    chooseSteering(world(), Steering::tilt);
    // The steering buttons and the wheel keep the scale the last layout gave them.
    setActive(controls[5], false);
    setActive(controls[1], true);
    invoke("wait", kSettle);
}

void controlsawitch::wait() { placeElement(controls[6], kPanelPlace); }

ENG_COMPONENT(controlsawitch, eng::Behaviour) {
    c.field("controls", &controlsawitch::controls);
    c.op("leftr", &controlsawitch::leftr);
    c.op("street", &controlsawitch::street);
    c.op("Title", &controlsawitch::Title);
    c.op("wait", &controlsawitch::wait);
}

}  // namespace game
