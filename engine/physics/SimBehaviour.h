#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace eng::detail {

// A physics component: it takes part in its world's physics while it is enabled on
// an active object. Copies start outside the simulation, with state of their own.
template <class Self, class State>
class SimBehaviour : public Behaviour {
public:
    SimBehaviour();
    SimBehaviour(const SimBehaviour& other);
    ~SimBehaviour() override;

    void onEnable() override;
    void onDisable() override;

    State& sim() const { return *sim_; }

protected:
    void onDetached() override;

private:
    std::unique_ptr<State> sim_;
};

}  // namespace eng::detail
