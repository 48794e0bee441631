/*
 * Starts a coroutine whenever the object is enabled, which waits `Delay` seconds and then switches
 * `TargetObj`.
 */
#include "game/effects/AutoActive.h"

#include "engine/core/Register.h"
#include "game/effects/EffectHelpers.h"

namespace game {

void AutoActive::onEnable() { startRoutine(switchLater()); }

eng::Routine AutoActive::switchLater() {
    co_await eng::seconds(Delay);
    // Any status other than `Active` switches the target off.
    setActive(TargetObj, activeStatus == Active);
}

ENG_COMPONENT(AutoActive, eng::Behaviour) {
    c.field("activeStatus", &AutoActive::activeStatus);
    c.field("TargetObj", &AutoActive::TargetObj);
    c.field("Delay", &AutoActive::Delay);
}

}  // namespace game
