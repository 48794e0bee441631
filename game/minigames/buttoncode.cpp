/*
 * Polls the left mouse button each frame and tests the pointer's ray against this object's own
 * collider; a hit counts only for the tag "Ok" while pointstop is set.
 */
#include "game/minigames/buttoncode.h"

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kReach = 100.0f;
}

void buttoncode::awake() { col = gameObject()->getComponent<eng::Collider>(); }

void buttoncode::update() {
    const eng::Input& input = world().service<eng::Input>();
    if (!input.getMouseButtonDown(0)) return;
    // Every press names the target's tag, wherever it lands.
    if (col) log().info(col->gameObject()->tag());
    eng::Camera* cam = eng::Camera::main(world());
    if (!cam || !col) return;
    const eng::Ray ray = cam->screenPointToRay(input.mousePosition());
    eng::RaycastHit hit;
    if (!col->raycast(ray, hit, kReach)) return;
    if (!col->compareTag("Ok") || !GameManager::Instance().pointstop) return;
    log().info("jjj");
    btnok();
    // Moves the object to the point 100 units along the ray, the same distance up to which a press
    // can reach it.
    gameObject()->transform().setPosition(ray.at(kReach));
}

void buttoncode::btnok() { log().info("jjj"); }

ENG_COMPONENT(buttoncode, eng::Behaviour) { c.op("btnok", &buttoncode::btnok); }

}  // namespace game
