/*
 * Ties a component's enabled state to membership in its world's physics: enabling joins, disabling
 * leaves. Both constructors allocate fresh state, so a copy never shares the original's.
 */
#include "engine/physics/SimBehaviour.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Sim.h"

namespace eng::detail {

template <class Self, class State>
SimBehaviour<Self, State>::SimBehaviour() : sim_(std::make_unique<State>()) {}

template <class Self, class State>
SimBehaviour<Self, State>::SimBehaviour(const SimBehaviour& other) : Behaviour(other), sim_(std::make_unique<State>()) {}

template <class Self, class State>
SimBehaviour<Self, State>::~SimBehaviour() = default;

template <class Self, class State>
void SimBehaviour<Self, State>::onEnable() {
    world().template service<PhysicsWorld>().join(static_cast<Self&>(*this));
}

template <class Self, class State>
void SimBehaviour<Self, State>::onDisable() {
    // Joining uses service(), but leaving only looks the service up, since it may already be gone
    // while a world closes.
    if (auto* p = world().template findService<PhysicsWorld>()) p->leave(static_cast<Self&>(*this));
}

// Also reached without onDisable: destroyed while being created, or the world closing.
template <class Self, class State>
void SimBehaviour<Self, State>::onDetached() {
    if (sim_->inSim) onDisable();
}

// The member bodies are defined in this source file, so each component built on the base needs an
// instantiation here or it will not link.
template class SimBehaviour<Collider, ColliderSim>;
template class SimBehaviour<Collider2D, FlatSim>;
template class SimBehaviour<Rigidbody, BodySim>;

}  // namespace eng::detail
