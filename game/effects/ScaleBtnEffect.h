#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Level button breathing: to 1.05 and back, half a second each way, for ever.
class ScaleBtnEffect : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
