#pragma once
// The banknote, dragged onto the payment counter (tag "cashpay"); each drag
// lets the counter count one more drop.
#include "game/minigames/FlatDrag.h"

namespace game {

inline constexpr FlatDragRule kBanknoteDrag{309.15f, 314.94f, -101.48f, -98.0f, 0.45f, true};

class Drag1 : public FlatDrag {
public:
    Drag1() : FlatDrag(kBanknoteDrag) {}
};

}  // namespace game
