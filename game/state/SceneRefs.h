#pragma once
// Steps on scene references that every subsystem shares.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Switches an object on or off; an empty reference is skipped.
inline void setActive(const eng::Ref<eng::GameObject>& g, bool on) {
    if (g) g->setActive(on);
}

}  // namespace game
