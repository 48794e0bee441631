#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Fast tyre spin about the world x axis, backwards, for ever.
class cartrye : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace game
