#pragma once
// Where the retained toolkit's elements lie on the screen when no front end
// says so: a canvas covers the screen with its centre at the screen's centre,
// one unit a pixel. An element's rectangle is centred on its anchored position
// within its parent and sized by its rectangle, both scaled by the scales of
// the element and of everything above it (rotations are not drawn).
#include <optional>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class World;

struct ScreenRect {
    Vec2 center{0, 0};
    Vec2 size{0, 0};
    bool contains(Vec2 p) const;
};

ScreenRect screenRectOf(World& world, const GameObject& element);

// The element a pointer at `p` goes down on: the last drawn shown element
// under it, or the nearest element above that one which handles pointers
// itself rather than only showing a picture or text. Null when none.
GameObject* elementAtScreen(World& world, Vec2 p);

}  // namespace eng
