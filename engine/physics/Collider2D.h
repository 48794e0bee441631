#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace eng {

namespace detail {
struct FlatSim;
}

// A flat collider in the XY plane (z is ignored). Two of them report enter, stay
// and exit to each other while they overlap and at least one is a trigger.
class Collider2D : public detail::SimBehaviour<Collider2D, detail::FlatSim> {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};

    virtual detail::ShapeParams shapeParams() const = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};
    detail::ShapeParams shapeParams() const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    detail::ShapeParams shapeParams() const override;
};

}  // namespace eng
