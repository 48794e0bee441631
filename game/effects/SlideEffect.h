#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Settings carried by the scenes; nothing reads them.
class SlideEffect : public eng::Behaviour {
public:
    static bool isSlideEffectDone;

    float angle = 0.0f;
    float time = 0.0f;
    float speed = 0.0f;
    std::string axis;
};

}  // namespace game
