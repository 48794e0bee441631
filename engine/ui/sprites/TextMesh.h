#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Text of the 2D sprite-and-text toolkit, placed in the scene like a sprite.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
};

}  // namespace eng
