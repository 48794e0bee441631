#pragma once
// Sprites of the 2D sprite-and-text toolkit, named by their id.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace eng {

class Sprite : public Component {
public:
    std::string spriteId;
    Color color = Color::white();
};

// A rectangle in fractions of a sprite's area: (0, 0, 1, 1) is all of it.
struct ClipRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// A sprite drawn only over its clip rectangle (bars that fill and empty).
class ClippedSprite : public Sprite {
public:
    ClipRect clipRect;

    // The part of the area that is drawn: the clip rectangle within the area;
    // nothing when that has no width or no height.
    std::optional<ClipRect> drawnRect() const;
};

template <>
struct FieldIO<ClipRect> {
    // [x, y, width, height]
    static void read(ClipRect& m, const nlohmann::json& v, FieldContext&) {
        float f[4];
        detail::readFloats(f, 4, 4, v);
        m = {f[0], f[1], f[2], f[3]};
    }
};

}  // namespace eng
