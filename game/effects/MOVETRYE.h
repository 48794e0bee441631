#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Tyre spin about the world x axis, backwards, for ever.
class MOVETRYE : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
