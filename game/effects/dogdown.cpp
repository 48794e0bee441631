/*
 * Runs once at start: places two other dogs when the count in GameManager is 2, then sends its own
 * object on a linear local move.
 */
#include "game/effects/dogdown.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// An unset dog is skipped, so the scene may fill just one of the two references.
void place(const eng::Ref<eng::GameObject>& g, const eng::Vec3& at) {
    if (!g) return;
    g->transform().setLocalPosition(at);
    g->transform().setLocalEulerAngles({-1.5f, 180, 0});
}
}  // namespace

void dogdown::start() {
    if (GameManager::Instance().count == 2) {
        place(dog, {2.63f, 2, -10});
        place(dog1, {2.63f, 1.62f, -3.67f});
    }
    // The pace is given as a speed, so the walk lasts longer from farther away.
    eng::moveTo(*gameObject(), {{"z", -23}, {"y", 0.07f}, {"islocal", true}, {"speed", 1.5f},
                                {"easeType", eng::EaseType::linear}});
}

ENG_COMPONENT(dogdown, eng::Behaviour) {
    c.field("dog", &dogdown::dog);
    c.field("dog1", &dogdown::dog1);
}

}  // namespace game
