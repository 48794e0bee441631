/*
 * Poses two lids and turns them in sequence: start() sets both angles and rotates the first, and
 * the end of that tween calls drop2() on this object to rotate the second.
 */
#include "game/minigames/animation_drop_garbage.h"

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"

namespace game {

void animation_drop_garbage::start() {
    lid1 = world().find("dhakan1");
    lid2 = world().find("dhakan2");
    if (lid1) lid1->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    if (lid2) lid2->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The first lid's tween is what leads to drop2(), so without that lid the second keeps its 90
    // degree pose.
    if (!lid1) return;
    eng::rotateTo(*lid1, {{"x", -103.0f}, {"time", 5.0f}, {"delay", 0.1f}, {"islocal", true},
                          {"easetype", eng::EaseType::linear}, {"oncomplete", "drop2"},
                          {"oncompletetarget", gameObject()}});
}

void animation_drop_garbage::drop2() {
    // -161 lies more than half a turn from 90: the lid turns to 199, the same attitude.
    if (lid2)
        eng::rotateTo(*lid2, {{"x", -161.0f}, {"time", 6.0f}, {"delay", 0.1f}, {"islocal", true},
                              {"easetype", eng::EaseType::linear}});
}

ENG_COMPONENT(animation_drop_garbage, eng::Behaviour) { c.op("drop2", &animation_drop_garbage::drop2); }

}  // namespace game
