#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Marker bob: slides up to local height 4.3, jumps back and slides again, for ever.
class moob : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
