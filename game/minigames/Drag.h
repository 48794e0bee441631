#pragma once
// The cash card, dragged over the machine to its slot (tag "atmcard").
#include "game/minigames/FlatDrag.h"

namespace game {

inline constexpr FlatDragRule kCardDrag{309.15f, 316.1f, -101.52f, -98.0f, 0.75f, false};

class Drag : public FlatDrag {
public:
    Drag() : FlatDrag(kCardDrag) {}
};

}  // namespace game
