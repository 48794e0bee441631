/*
 * Moves its object straight from the keys held in each frame, turning first so that a step follows
 * the new heading, and then clamps the position.
 */
#include "game/vehicles/movers/charactercontroller.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr float kTurnRate = 4.0f;  // degrees a second per unit of velocity
constexpr float kBound = 50.0f;
}  // namespace

void charactercontroller::update() {
    const eng::Input& in = world().service<eng::Input>();
    const float dt = time().deltaTime();
    eng::Transform& t = *transform();
    // At the default velocity of 30 the turn is 120 degrees a second; with both sides held, left
    // wins.
    if (in.getKey(eng::Key::LeftArrow) || in.getKey(eng::Key::A)) t.rotate({0, -kTurnRate * itsVelocity * dt, 0});
    else if (in.getKey(eng::Key::RightArrow) || in.getKey(eng::Key::D)) t.rotate({0, kTurnRate * itsVelocity * dt, 0});
    // Back and forward are tested separately, so holding both cancels out.
    if (in.getKey(eng::Key::DownArrow) || in.getKey(eng::Key::S)) t.setPosition(t.position() - t.forward() * itsVelocity * dt);
    if (in.getKey(eng::Key::UpArrow) || in.getKey(eng::Key::W)) t.setPosition(t.position() + t.forward() * itsVelocity * dt);
    eng::Vec3 p = t.position();
    // Clamped even when no key is held; y is left alone.
    p.z = std::clamp(p.z, -kBound, kBound);
    p.x = std::clamp(p.x, -kBound, kBound);
    t.setPosition(p);
}

ENG_COMPONENT(charactercontroller, eng::Behaviour) { c.field("itsVelocity", &charactercontroller::itsVelocity); }

}  // namespace game
