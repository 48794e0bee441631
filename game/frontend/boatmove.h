#pragma once
// The level map: a boat sails its path past one stop per level (2 to 12) and
// halts at the current level's stop, where the open levels lose their lock
// icons, the buttons up to the current level become usable and the current
// one starts to breathe. The path's waypoint events call the stops by name.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class boatmove : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> boat;  // carries the path mover
    // Entry n - 2: the button of level n (2 to 12); entry 11: a button every stop makes usable.
    eng::RefList<eng::GameObject> levels;
    eng::RefList<eng::GameObject> locked;  // entry n - 2: the lock icon of level n

    // The stops; their names do not follow the level numbers.
    void second() { stopAt(2); }
    void third() { stopAt(3); }
    void four() { stopAt(4); }
    void five() { stopAt(5); }
    void six() { stopAt(6); }
    void eight() { stopAt(7); }
    void nine() { stopAt(8); }
    void ten() { stopAt(9); }
    void elaven() { stopAt(10); }
    void thirteen() { stopAt(11); }
    void fiveteen() { stopAt(12); }

private:
    void stopAt(int level);
};

}  // namespace game
