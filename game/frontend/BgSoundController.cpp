/*
 * Keeps one object alive across scene loads: the first awake claims instance, and a later copy
 * destroys its own object instead.
 */
#include "game/frontend/BgSoundController.h"

#include "engine/core/Register.h"

namespace game {

eng::Ref<BgSoundController> BgSoundController::instance;

void BgSoundController::awake() {
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().dontDestroyOnLoad(gameObject());
}

ENG_COMPONENT(BgSoundController, eng::Behaviour) {}

}  // namespace game
