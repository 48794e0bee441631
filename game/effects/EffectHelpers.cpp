/*
 * Wraps the tween and transform calls that effects share: turnTo() and bobTo() start linear tweens
 * paced by speed, driveByName() starts one paced by time, and wobble() sets a rotation directly.
 */
#include "game/effects/EffectHelpers.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"

namespace game {

void turnTo(eng::GameObject& g, const char* axis, float angle, float speed, eng::LoopType loop, bool local) {
    eng::TweenArgs args{{axis, angle}, {"loopType", loop}, {"speed", speed}, {"easeType", eng::EaseType::linear}};
    // The key is added only for local turns; without it the angle is taken in world space.
    if (local) args.set("islocal", true);
    eng::rotateTo(g, args);
}

void bobTo(eng::GameObject& g, float y, float speed, eng::LoopType loop) {
    eng::moveTo(
        g, {{"y", y}, {"loopType", loop}, {"islocal", true}, {"speed", speed}, {"easeType", eng::EaseType::linear}});
}

void wobble(eng::Transform& t, float k, float gameTime) {
    // The sine takes radians and stays within -1 and 1, so the tilt never passes one degree; with
    // k at 2 a full swing lasts about 3.14 seconds.
    float a = std::sin(k * gameTime);
    t.setLocalEulerAngles({a, 0, a});
}

void driveByName(eng::World& world, const char* name, float z, float seconds) {
    eng::GameObject* vehicle = world.find(name);
    if (!vehicle) return;
    eng::moveTo(*vehicle, {{"Z", z},
                           {"time", seconds},
                           {"isLocal", true},
                           {"loopType", eng::LoopType::loop},
                           {"easeType", eng::EaseType::linear}});
}

}  // namespace game
