/*
 * Copies the main camera's world rotation onto the object each frame; while the world has no main
 * camera, the last rotation stays.
 */
#include "game/effects/BillBoard.h"

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

void BillBoard::update() {
    if (eng::Camera* cam = eng::Camera::main(world())) transform()->setRotation(cam->transform()->rotation());
}

ENG_COMPONENT(BillBoard, eng::Behaviour) {}

}  // namespace game
