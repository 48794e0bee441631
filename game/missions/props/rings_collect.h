#pragma once
// One ring of a ring course: the first pass through a ring tagged "point"
// counts it and moves the marker on to the next ring.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class rings_collect : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> arrows;  // one marker per ring, in ring order (0 to 25)
    eng::Ref<eng::GameObject> sound;       // plays when the ring counts
    bool once = false;                     // this ring has counted

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    // Bound by the scene.
    void pass();
    void coins();
    void levelClear();
};

}  // namespace game
