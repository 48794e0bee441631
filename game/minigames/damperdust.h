#pragma once
// The dump truck at its tipping spot: the dump key tips the bed in two turns,
// the load slides out as dust and a growing pile, and in the levels that go
// on with another vehicle (2, 3, 11, 12) a stage fade hands the level over to
// it. The script's own object is switched off at the end.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class damperdust : public eng::Behaviour {
public:
    // 0 and 1 the tipping bed, 2 the load, 3 hidden when unloading starts,
    // 9 the pile; 4 to 8 and 10 to 13 the next stage's groups and objects.
    eng::RefList<eng::GameObject> controls;
    eng::Ref<eng::GameObject> fadeImg;
    eng::Ref<eng::GameObject> car;  // the next vehicle
    eng::Ref<eng::GameObject> cam;
    eng::Ref<eng::GameObject> map;
    eng::Ref<eng::GameObject> stop;
    eng::Ref<eng::GameObject> stop1;
    eng::Ref<eng::GameObject> dus;
    eng::Ref<eng::GameObject> su1;
    eng::Ref<eng::GameObject> particles;
    float tranparancy = 0.0f;   // darkening alpha
    float tranparancy1 = 1.0f;  // lightening alpha

    void dust();
    void dust1();
    void dust2();
    void dust3();
    void lifterun();

private:
    void turnBed(const eng::Ref<eng::GameObject>& part, float z, const char* then);
    void scaleY(const eng::Ref<eng::GameObject>& g, float y, float speed, const char* then);
};

}  // namespace game
