/*
 * Keeps a camera above a target, looking straight down, and places icons on the map in matching
 * coordinates. lateUpdate stores the centre and the map's up direction; mapPoint and blips read
 * them, so their results are as recent as the last lateUpdate with an active target.
 */
#include "engine/packages/hud/Minimap.h"

#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/Camera.h"

namespace eng {

void Minimap::lateUpdate() {
    GameObject* t = target.get();
    if (!t || !t->activeInHierarchy()) return;
    centre_ = t->transform().position();
    up_ = {0, 0, 1};
    if (rotateWithTarget) {
        const Vec3 f = t->transform().forward();
        const Vec3 flat{f.x, 0.0f, f.z};
        // A target facing straight up or down has almost no horizontal direction to normalize, so
        // the map falls back to +z as up.
        if (glm::length(flat) > 1e-4f) up_ = glm::normalize(flat);
    }
    transform()->setPosition(centre_ + Vec3{0, height, 0});
    transform()->setRotation(lookRotation({0, -1, 0}, up_));
    if (Camera* cam = getComponent<Camera>()) {
        cam->orthographic = true;
        cam->orthographicSize = range;
    }
}

Vec2 Minimap::mapPoint(const Vec3& world) const {
    if (range <= 0.0f) return {0, 0};
    const Vec3 d = world - centre_;
    // up_ turned a quarter clockwise seen from above: (0, 0, 1) gives (1, 0, 0). With range 50, a
    // point 25 units along it maps to x = 0.5.
    const Vec3 right{up_.z, 0.0f, -up_.x};
    return {glm::dot(d, right) / range, glm::dot(d, up_) / range};
}

std::vector<Minimap::Blip> Minimap::blips() const {
    std::vector<Blip> out;
    for (MinimapIcon* icon : world().findObjectsOfType<MinimapIcon>()) {
        if (!icon->visible) continue;
        const Vec2 at = mapPoint(icon->transform()->position());
        if (std::fabs(at.x) <= 1.0f && std::fabs(at.y) <= 1.0f) out.push_back({icon, at});
    }
    return out;
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::MinimapIcon, eng::Component, "MinimapIcon") {
    c.field("sprite", &eng::MinimapIcon::sprite);
    c.field("color", &eng::MinimapIcon::color);
    c.field("visible", &eng::MinimapIcon::visible);
}
ENG_COMPONENT_NAMED(eng::Minimap, eng::Behaviour, "Minimap") {
    c.field("target", &eng::Minimap::target);
    c.field("height", &eng::Minimap::height);
    c.field("range", &eng::Minimap::range);
    c.field("rotateWithTarget", &eng::Minimap::rotateWithTarget);
}
