/*
 * Destroys its object by one of two routes chosen by `deleteAfterChilderen`: a delayed destroy
 * requested once in start(), or a child check in every update().
 */
#include "game/effects/DeleteOverTime.h"

#include "engine/core/Register.h"

namespace game {

void DeleteOverTime::start() {
    if (!deleteAfterChilderen) world().destroy(gameObject(), deleteAfter);
}

void DeleteOverTime::update() {
    // An object that never had children qualifies at its first update.
    if (deleteAfterChilderen && gameObject()->children().empty()) world().destroy(gameObject());
}

ENG_COMPONENT(DeleteOverTime, eng::Behaviour) {
    c.field("deleteAfter", &DeleteOverTime::deleteAfter);
    c.field("deleteAfterChilderen", &DeleteOverTime::deleteAfterChilderen);
}

}  // namespace game
