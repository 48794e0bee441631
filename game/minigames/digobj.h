#pragma once
// On the excavator bucket's trigger: lowering the bucket (`down`) in a dig
// spot fills it, raising it (`up`) over the truck bed dumps the load; the
// last load (spot 3 in level 1, spot 5 elsewhere) wins. The spot last dug is
// kept in `dig` of GameManager, which no level start clears.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class digobj : public eng::Behaviour {
public:
    // 0 soil in the bucket, 1 and 2 shown after the first dig, 3 the load in
    // the bed, 4 to 7 shown after spots 2 to 5.
    eng::RefList<eng::GameObject> obje;
    // Markers: 0 spot 1, 1 the bed after the first dig, 2 to 5 spots 2 to 5.
    eng::RefList<eng::GameObject> stops;
    eng::RefList<eng::GameObject> controls;  // 0 and 1 hidden at the win
    eng::Ref<eng::GameObject> part;          // dust while a load is dumped

    void onTriggerStay(eng::Collider& other) override;

    void wait();   // the dig shown
    void wait1();  // the dump applied
    void hide();
    void win();

private:
    void loadHeight(float y);
};

}  // namespace game
