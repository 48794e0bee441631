/*
 * Reacts to two tags entering the trigger. A "collider_bike" is counted and has fx1 place the
 * effect, while the first "myCar" switches on the renderer of the effect's first child. Placing
 * and showing are independent, so the effect appears wherever the last successful fx1 left it.
 */
#include "game/vehicles/movers/collider_to_create_finish_line.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game {

void collider_to_create_finish_line::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag("collider_bike")) {
        // Counted before fx1 so that its log line includes this pass.
        ++rank;
        fx1();
    }
    if (other.compareTag("myCar") && second) {
        // Used up before the lookup: if the effect is missing, a later arrival does not try again.
        second = false;
        eng::GameObject* fx = world().find("FXinish");
        eng::Transform* shown = fx && fx->transform().childCount() > 0 ? fx->transform().child(0) : nullptr;
        if (shown)
            if (auto* r = shown->getComponent<eng::Renderer>()) r->setEnabled(true);
    }
}

void collider_to_create_finish_line::fx1() {
    // Without a stored preference the spot is "finish0".
    const int spot = world().prefs().getInt("levelConditions", 0);
    const std::string name = "finish" + std::to_string(spot);
    eng::GameObject* fx = world().find("FXinish");
    eng::GameObject* finish = world().find(name);
    if (!fx || !finish) return;
    fx->transform().setPosition(finish->transform().position());
    fx->transform().setRotation(finish->transform().rotation());
    log().infof("FXinish on {} after {} passes", name, rank);
}

ENG_COMPONENT(collider_to_create_finish_line, eng::Behaviour) {
    c.field("second", &collider_to_create_finish_line::second);
    c.field("rank", &collider_to_create_finish_line::rank);
    c.op("fx1", &collider_to_create_finish_line::fx1);
}

}  // namespace game
