/*
 * Registers the banknote drag, whose three named fields also come from FlatDrag.
 */
#include "game/minigames/Drag1.h"

#include "engine/core/Register.h"

namespace game {

ENG_COMPONENT(Drag1, eng::Behaviour) {
    c.field("screenPoint", &Drag1::screenPoint);
    c.field("offset", &Drag1::offset);
    c.field("card", &Drag1::card);
}

}  // namespace game
