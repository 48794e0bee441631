#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Arrow pulse of the width only: to 0.98 and back at 0.1 scale units a second, for ever.
class ArrowEffect : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
