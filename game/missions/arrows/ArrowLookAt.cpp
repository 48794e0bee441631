/*
 * Turns its own object toward point on each update; an unset point leaves the heading alone.
 */
#include "game/missions/arrows/ArrowLookAt.h"

#include "engine/core/Register.h"

namespace game {

void ArrowLookAt::update() {
    if (point) transform()->lookAt(point->transform());
}

ENG_COMPONENT(ArrowLookAt, eng::Behaviour) { c.field("point", &ArrowLookAt::point); }

}  // namespace game
