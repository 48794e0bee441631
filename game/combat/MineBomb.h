#pragma once
// Scene data of a mine: its marker, its light and its explosion. It does nothing by itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Light;
}

namespace game {

class MineBomb : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> ui;
    eng::Ref<eng::Light> _light;
    eng::Ref<eng::GameObject> Explosion;  // template
};

}  // namespace game
