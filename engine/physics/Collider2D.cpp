#include "engine/physics/Collider2D.h"

#include "engine/core/Register.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Sim.h"

namespace eng {

using detail::ShapeSpec;

Collider2D::Collider2D() : sim_(std::make_unique<detail::FlatSim>()) {}
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset), sim_(std::make_unique<detail::FlatSim>()) {}
Collider2D::~Collider2D() = default;

void Collider2D::onEnable() { world().service<PhysicsWorld>().join(*this); }

void Collider2D::onDisable() {
    if (auto* p = world().findService<PhysicsWorld>()) p->leave(*this);
}

void Collider2D::onDetached() {
    if (!sim_->inSim) return;
    if (auto* p = world().findService<PhysicsWorld>()) p->leave(*this);
}

ShapeSpec BoxCollider2D::shapeSpec() const { return {ShapeSpec::Kind::Box2D, Vec3(size, 0), Vec3(offset, 0), nullptr}; }
ShapeSpec CircleCollider2D::shapeSpec() const {
    return {ShapeSpec::Kind::Circle2D, Vec3(radius, 0, 0), Vec3(offset, 0), nullptr};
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
