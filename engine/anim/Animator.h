#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace eng {

// A state-driven animation component: the scene names its controller and the
// state it starts in; code switches states by name. Like the other presentation
// components it is state that a front end plays; switching it off holds it.
class Animator : public Behaviour {
public:
    std::string controller;    // the controller asset this animator plays
    std::string initialState;  // the state entered when it is first enabled
    float speed = 1.0f;

    void play(std::string_view state);
    const std::string& currentState() const { return state_; }
    // Enabled on an active object and in a state.
    bool isPlaying() const { return isActiveAndEnabled() && !state_.empty(); }

    void onEnable() override;

private:
    std::string state_;
};

}  // namespace eng
