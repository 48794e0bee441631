/*
 * Packs the 2D colliders' size, radius and offset into the shape parameters shared with the 3D
 * ones, leaving z at 0 and using kinds of their own, and registers their fields.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Register.h"

namespace eng {

using detail::ShapeParams;

ShapeParams BoxCollider2D::shapeParams() const { return {ShapeParams::Kind::Box2D, Vec3(size, 0), Vec3(offset, 0), nullptr}; }
ShapeParams CircleCollider2D::shapeParams() const {
    return {ShapeParams::Kind::Circle2D, Vec3(radius, 0, 0), Vec3(offset, 0), nullptr};
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Collider2D, eng::Behaviour, "Collider2D") {
    c.field("isTrigger", &eng::Collider2D::isTrigger);
    c.field("offset", &eng::Collider2D::offset);
}

ENG_COMPONENT_NAMED(eng::BoxCollider2D, eng::Collider2D, "BoxCollider2D") { c.field("size", &eng::BoxCollider2D::size); }

ENG_COMPONENT_NAMED(eng::CircleCollider2D, eng::Collider2D, "CircleCollider2D") {
    c.field("radius", &eng::CircleCollider2D::radius);
}
