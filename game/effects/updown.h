#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// In levels 2 and 11 only: a tiny slow rise to local height 0.00034, once.
class updown : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
