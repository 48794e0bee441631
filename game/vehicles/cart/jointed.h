#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The hitched drive: while the vehicle stays in the "joint" trigger it is
// held, the tilt control set and the second brake come in and the scenery
// changes; a second later the minimap is back and the vehicle may move.
class jointed : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> player;    // the hitched vehicle, with a rigid body
    eng::Ref<eng::GameObject> indicate;  // the hitch-spot indicator
    eng::Ref<eng::GameObject> cam1;
    eng::Ref<eng::GameObject> plane;     // scenery hidden
    eng::Ref<eng::GameObject> plan1;     // scenery shown
    eng::Ref<eng::GameObject> coll;      // a collider object hidden
    eng::Ref<eng::GameObject> brake;     // brake buttons: this one scaled away,
    eng::Ref<eng::GameObject> brake1;    // this one in
    eng::Ref<eng::GameObject> map;
    eng::Ref<eng::GameObject> mapioc;

    void onTriggerStay(eng::Collider& other) override;
    void wait();
};

}  // namespace game
