#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Loading icon: endless spin about the world z axis, backwards.
class loadingrota : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
