/*
 * Registers the card drag, exposing by name the three fields inherited from FlatDrag.
 */
#include "game/minigames/Drag.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(Drag, eng::Behaviour) {
    c.field("screenPoint", &Drag::screenPoint);
    c.field("offset", &Drag::offset);
    c.field("card", &Drag::card);
}

}  // namespace game
