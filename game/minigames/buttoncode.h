#pragma once
// A tap target of the point levels: while the cargo drag is armed, a press on
// its collider (tagged "Ok") sends it far along the pointer's ray, out of sight.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
}

namespace game {

class buttoncode : public eng::Behaviour {
public:
    eng::Ref<eng::Collider> col;  // its own collider, fetched when first active

    void awake() override;
    void update() override;
    void btnok();
};

}  // namespace game
