#include "game/minigames/FlatDrag.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"

namespace game {

bool FlatDrag::pointerInWorld(eng::Vec3& out) const {
    eng::Camera* cam = eng::Camera::main(world());
    if (!cam) return false;
    const eng::Vec3 mouse = world().service<eng::Input>().mousePosition();
    out = cam->screenToWorldPoint({mouse.x, mouse.y, screenPoint.z});
    return true;
}

void FlatDrag::onMouseDown() {
    eng::Vec3 p;
    if (pointerInWorld(p)) offset = gameObject()->transform().position() - p;
}

void FlatDrag::onMouseDrag() {
    const FlatDragRule& s = rule();
    if (s.clearsPaymentCheck) {
        log().info("okk");
        GameManager::Instance().checkcount = false;
    }
    // The same table every frame: the library keeps the running tween, so the
    // picture reaches its size once, 1.5 s after the drag began.
    if (card)
        eng::scaleTo(*card, {{"x", s.size},
                             {"y", s.size},
                             {"time", kDragSizeTime},
                             {"islocal", true},
                             {"easetype", eng::EaseType::linear}});
    eng::Vec3 p;
    if (!pointerInWorld(p)) return;
    p += offset;
    p.x = std::clamp(p.x, s.minX, s.maxX);
    p.y = std::clamp(p.y, s.minY, s.maxY);
    p.z = kDragPlaneZ;
    gameObject()->transform().setPosition(p);
}

// Nothing snaps the object back: it stays where it was left.
void FlatDrag::onMouseUp() { world().service<eng::Input>().setCursorVisible(true); }

}  // namespace game
