/*
 * Converts between screen pixels, the camera's own space and the world, with `pixelRect` as the
 * common base. `viewPoint` takes a screen point into camera space and the object's rotation and
 * position carry it into the world; `worldToScreenPoint` goes the other way. Enabling puts the
 * camera on the Graphics service's list, where `main` searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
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

Vec4 Camera::pixelRect() const {
    const Screen& screen = world().service<Screen>();
    const float sw = static_cast<float>(screen.width()), sh = static_cast<float>(screen.height());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The edges are clamped, not the size: x -0.25 with width 0.5 runs from 0 to 0.25, so the part
    // off the screen is lost.
    const float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    return {x0 * sw, y0 * sh, std::max(x1 - x0, 0.0f) * sw, std::max(y1 - y0, 0.0f) * sh};
}

bool Camera::seesScreenPoint(const Vec2& p) const {
    const Vec4 r = pixelRect();
    return r.z > 0.0f && r.w > 0.0f && p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

float Camera::aspect() const {
    const Vec4 r = pixelRect();
    // A viewport of no size keeps the screen's shape, so nothing divides by zero.
    return r.z > 0.0f && r.w > 0.0f ? r.z / r.w : world().service<Screen>().aspect();
}

// On a full 1280 × 720 viewport the point (960, 540) gives nx = ny = 0.5. At 60 degrees and
// distance 10, halfH is about 5.77 and halfW 10.26, so the result is about (5.13, 2.89, 10).
Vec3 Camera::viewPoint(const Vec3& p, float distance) const {
    const Vec4 r = pixelRect();
    const float w = std::max(r.z, 1.0f), h = std::max(r.w, 1.0f);
    // Normalised device coordinates: -1..1 across the viewport.
    float nx = 2.0f * (p.x - r.x) / w - 1.0f;
    float ny = 2.0f * (p.y - r.y) / h - 1.0f;
    float halfH = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * aspect();
    return {nx * halfW, ny * halfH, distance};
}

Ray Camera::screenPointToRay(const Vec3& screenPoint) const {
    const Transform& t = *transform();
    Vec3 nearPoint = t.position() + t.rotation() * viewPoint(screenPoint, nearClipPlane);
    Ray r;
    r.origin = nearPoint;
    // Perspective rays fan out from the camera's position; orthographic ones are parallel and
    // differ only in origin.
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
    const Vec4 r = pixelRect();
    // The absolute depth keeps the half sizes positive behind the camera. In perspective a depth
    // of 0 makes them 0, and the guards below then put the point at the viewport's centre.
    const float halfH = orthographic ? orthographicSize : std::abs(v.z) * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfW = halfH * aspect();
    const float nx = halfW > 0.0f ? v.x / halfW : 0.0f;
    const float ny = halfH > 0.0f ? v.y / halfH : 0.0f;
    return {r.x + (nx + 1.0f) * 0.5f * r.z, r.y + (ny + 1.0f) * 0.5f * r.w, v.z};
}

void Camera::onEnable() { world().service<Graphics>().addCamera(this); }
void Camera::onDisable() {
    // Unlike enabling, this copes with a world that has no Graphics service.
    if (Graphics* g = world().findService<Graphics>()) g->removeCamera(this);
}

ENG_COMPONENT(Camera, Behaviour) {
    c.field("fieldOfView", &Camera::fieldOfView);
    c.field("nearClipPlane", &Camera::nearClipPlane);
    c.field("farClipPlane", &Camera::farClipPlane);
    c.field("depth", &Camera::depth);
    c.field("orthographic", &Camera::orthographic);
    c.field("orthographicSize", &Camera::orthographicSize);
    c.field("rect", &Camera::rect);
    c.field("clearFlags", &Camera::clearFlags);
    c.field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace eng
