#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Slow breathing: to 1.1 and back, one and a half seconds each way, for ever.
class ScaleBtnEffect1 : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
