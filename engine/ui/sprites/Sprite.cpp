/*
 * Registers the sprites' scene fields and cuts a clip rectangle to its sprite's area.
 */
#include "engine/ui/sprites/Sprite.h"

#include <algorithm>

#include "engine/core/Register.h"

namespace eng {

std::optional<ClipRect> ClippedSprite::drawnRect() const {
    const float x0 = std::max(clipRect.x, 0.0f), y0 = std::max(clipRect.y, 0.0f);
    const float x1 = std::min(clipRect.x + clipRect.width, 1.0f), y1 = std::min(clipRect.y + clipRect.height, 1.0f);
    // Negated so that NaN edges count as empty too. An x of 0.75 with width 0.5 is cut at 1,
    // leaving width 0.25.
    if (!(x1 > x0 && y1 > y0)) return std::nullopt;
    return ClipRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Sprite, eng::Component, "Sprite") {
    c.field("spriteId", &eng::Sprite::spriteId);
    c.field("color", &eng::Sprite::color);
}
ENG_COMPONENT_NAMED(eng::ClippedSprite, eng::Sprite, "ClippedSprite") { c.field("clipRect", &eng::ClippedSprite::clipRect); }
