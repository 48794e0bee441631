/*
 * Keeps the name of the current state and registers the component's fields and its Play operation.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Register.h"

namespace eng {

void Animator::play(std::string_view state) { state_ = std::string(state); }

void Animator::onEnable() {
    // A state already set through play() survives, also when enabled again.
    if (state_.empty()) state_ = initialState;
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Animator, eng::Behaviour, "Animator") {
    c.field("controller", &eng::Animator::controller);
    c.field("initialState", &eng::Animator::initialState);
    c.field("speed", &eng::Animator::speed);
    c.op("Play", &eng::Animator::play);
}
