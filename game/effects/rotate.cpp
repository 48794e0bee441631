/*
 * Steps the angle once per frame, so 60 frames a second turn it 120 degrees a second.
 */
#include "game/effects/rotate.h"

#include "engine/core/Register.h"

namespace game {

void rotate::update() {
    eng::Vec3 e = transform()->localEulerAngles();
    e.z += 2;
    transform()->setLocalEulerAngles(e);
}

ENG_COMPONENT(rotate, eng::Behaviour) {}

}  // namespace game
