#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace eng {

Camera* Camera::main(World& world) {
    Graphics* g = world.findService<Graphics>();
    if (!g) return nullptr;
    for (Camera* c : g->cameras())
        if (c->compareTag(kMainCameraTag)) return c;
    return nullptr;
}

float Camera::aspect() const { return world().service<Screen>().aspect(); }

Vec3 Camera::viewPoint(const Vec3& p, float distance) const {
    const Screen& screen = world().service<Screen>();
    // Normalised device coordinates: -1..1 across the screen.
    float nx = 2.0f * p.x / static_cast<float>(screen.width()) - 1.0f;
    float ny = 2.0f * p.y / static_cast<float>(screen.height()) - 1.0f;
    float halfH = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * aspect();
    return {nx * halfW, ny * halfH, distance};
}

Ray Camera::screenPointToRay(const Vec3& screenPoint) const {
    const Transform& t = *transform();
    Vec3 nearPoint = t.position() + t.rotation() * viewPoint(screenPoint, nearClipPlane);
    Ray r;
    r.origin = nearPoint;
    r.direction = orthographic ? t.forward() : glm::normalize(nearPoint - t.position());
    return r;
}

Vec3 Camera::screenToWorldPoint(const Vec3& screenPoint) const {
    const Transform& t = *transform();
    return t.position() + t.rotation() * viewPoint(screenPoint, screenPoint.z);
}

Vec3 Camera::worldToScreenPoint(const Vec3& worldPoint) const {
    const Transform& t = *transform();
    const Vec3 v = glm::inverse(t.rotation()) * (worldPoint - t.position());
    const Screen& screen = world().service<Screen>();
    const float halfH = orthographic ? orthographicSize : std::abs(v.z) * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfW = halfH * aspect();
    const float nx = halfW > 0.0f ? v.x / halfW : 0.0f;
    const float ny = halfH > 0.0f ? v.y / halfH : 0.0f;
    return {(nx + 1.0f) * 0.5f * static_cast<float>(screen.width()), (ny + 1.0f) * 0.5f * static_cast<float>(screen.height()), v.z};
}

void Camera::onEnable() { world().service<Graphics>().addCamera(this); }
void Camera::onDisable() {
    if (Graphics* g = world().findService<Graphics>()) g->removeCamera(this);
}

ENG_COMPONENT(Camera, Behaviour) {
    c.field("fieldOfView", &Camera::fieldOfView);
    c.field("nearClipPlane", &Camera::nearClipPlane);
    c.field("farClipPlane", &Camera::farClipPlane);
    c.field("depth", &Camera::depth);
    c.field("orthographic", &Camera::orthographic);
    c.field("orthographicSize", &Camera::orthographicSize);
}

}  // namespace eng
