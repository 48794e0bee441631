#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace eng {

namespace detail {
struct FlatSim;
}

// A flat collider in the XY plane (z is ignored). Two of them report enter, stay
// and exit to each other while they overlap and at least one is a trigger.
class Collider2D : public Behaviour {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger = false;
    Vec2 offset{0, 0};

    void onEnable() override;
    void onDisable() override;

    virtual detail::ShapeSpec shapeSpec() const = 0;
    detail::FlatSim& sim() const { return *sim_; }

protected:
    void onDetached() override;

private:
    std::unique_ptr<detail::FlatSim> sim_;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};
    detail::ShapeSpec shapeSpec() const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    detail::ShapeSpec shapeSpec() const override;
};

}  // namespace eng
