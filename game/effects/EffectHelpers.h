#pragma once
// Small steps that many effect components share.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenArgs.h"
#include "game/state/SceneRefs.h"

namespace game {

// A linear rotate tween of one axis of the object, at `speed` degrees a second;
// in the object's local angles when `local`, else in its world angles.
void turnTo(eng::GameObject& g, const char* axis, float angle, float speed, eng::LoopType loop, bool local);

// A linear move tween of the object's local height, at `speed` units a second.
void bobTo(eng::GameObject& g, float y, float speed, eng::LoopType loop);

// Tilts x and z together by sin(k t) degrees and holds y at 0, replacing the whole
// local rotation; t is the game time, so the wobble stands while the game is paused.
void wobble(eng::Transform& t, float k, float gameTime);

// Asks again, every frame, for the looping local drive of the active object
// `name` to local z `z` in `seconds`; the library keeps the run that is going.
void driveByName(eng::World& world, const char* name, float z, float seconds);

}  // namespace game
