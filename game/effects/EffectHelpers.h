#pragma once
// Small steps that many effect components share.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Switches an object on or off; an empty reference is skipped.
inline void setActive(const eng::Ref<eng::GameObject>& g, bool on) {
    if (g) g->setActive(on);
}

// Tilts x and z together by sin(k t) degrees and holds y at 0, replacing the whole
// local rotation; t is the game time, so the wobble stands while the game is paused.
void wobble(eng::Transform& t, float k, float gameTime);

// Asks again, every frame, for the looping local drive of the active object
// `name` to local z `z` in `seconds`; the library keeps the run that is going.
void driveByName(eng::World& world, const char* name, float z, float seconds);

}  // namespace game
