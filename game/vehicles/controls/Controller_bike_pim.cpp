/*
 * Turns one held button into an analogue value and applies it to two bikes. The pointer events
 * only set `pressing`; `update` ramps `input` from it, then picks the bike input to write by the
 * name of the button's object. Each button is its own component with its own `input`, so the
 * bikes' controllers are where their effects meet. The steering reset at the end runs on every
 * button, whatever its name, and reads the Left and Right values through `buttonInput`.
 */
#include "game/vehicles/controls/Controller_bike_pim.h"

#include <algorithm>
#include <functional>

#include "engine/core/Register.h"
#include "engine/packages/vehicles/BikeController.h"

namespace game {

namespace {
constexpr float kBoostAbove = 0.3f;
constexpr float kSteerAbove = 0.2f;
constexpr float kStraightBelow = 0.1f;

// The value of the bike button named `name`; a missing or inactive one reads 0.
float buttonInput(eng::World& world, std::string_view name) {
    eng::GameObject* g = world.find(name);
    const auto* b = g ? g->getComponent<Controller_bike_pim>() : nullptr;
    return b ? b->input : 0.0f;
}
}  // namespace

void Controller_bike_pim::onPointerDown(const eng::PointerEvent&) { pressing = true; }
void Controller_bike_pim::onPointerUp(const eng::PointerEvent&) { pressing = false; }

void Controller_bike_pim::update() {
    const float d = time().deltaTime() * sensitivity;
    // With `sensitivity` 5 and a frame of 0.02 s the step is 0.1, so ten held frames take the
    // value from 0 to 1.
    input = std::clamp(pressing ? input + d : input - d, 0.0f, 1.0f);

    const auto bothBikes = [this](const std::function<void(eng::BikeController&)>& write) {
        for (const eng::Ref<eng::GameObject>& g : {PLAYER, PLAYER1})
            if (g)
                if (auto* bike = g->getComponent<eng::BikeController>()) write(*bike);
    };
    const std::string& button = gameObject()->name();
    if (button == "Forward") {
        bothBikes([&](eng::BikeController& b) { b.forwardThrottle = input; });
    } else if (button == "Shift") {
        bothBikes([&](eng::BikeController& b) { b.boost = input > kBoostAbove; });
    } else if (button == "Backward") {
        // Forward throttle is zeroed only while this button has a value. At rest it clears just
        // its own input, so an idle Backward leaves Forward's throttle alone.
        if (input > 0.0f) {
            bothBikes([&](eng::BikeController& b) {
                b.forwardThrottle = 0.0f;
                b.backwardThrottle = -input;
            });
        } else {
            bothBikes([](eng::BikeController& b) { b.backwardThrottle = 0.0f; });
        }
    } else if (button == "Left") {
        // At 0.2 or below nothing is written, so the last steering value stays on the bikes until
        // the reset below straightens them.
        if (input > kSteerAbove) bothBikes([&](eng::BikeController& b) { b.steering = -input; });
    } else if (button == "Right") {
        if (input > kSteerAbove) bothBikes([&](eng::BikeController& b) { b.steering = input; });
    }
    // Straight again only once both steering buttons have let go.
    if (buttonInput(world(), "Left") < kStraightBelow && buttonInput(world(), "Right") < kStraightBelow)
        bothBikes([](eng::BikeController& b) { b.steering = 0.0f; });
}

ENG_COMPONENT(Controller_bike_pim, eng::UiBehaviour) {
    c.field("PLAYER", &Controller_bike_pim::PLAYER);
    c.field("PLAYER1", &Controller_bike_pim::PLAYER1);
    c.field("input", &Controller_bike_pim::input);
    c.field("sensitivity", &Controller_bike_pim::sensitivity);
    c.field("pressing", &Controller_bike_pim::pressing);
}

}  // namespace game
