#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace eng {

class World;

// A view into the scene from its object's position, looking along the object's
// forward (+z) axis with its up (+y) axis up. Screen points are in pixels of
// the Screen service, origin at the bottom left; their z is a distance in front
// of the camera.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, in degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // cameras draw in increasing depth
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)

    // The first enabled camera, in scene order, on an active object tagged "MainCamera"; null if none.
    static Camera* main(World& world);

    // Width over height of the screen.
    float aspect() const;
    // The ray from the near plane through a screen point (its z is ignored).
    Ray screenPointToRay(const Vec3& screenPoint) const;
    // The world point at screen x, y and `z` units in front of the camera.
    Vec3 screenToWorldPoint(const Vec3& screenPoint) const;
    // Where a world point shows on the screen: pixels, and its z the distance
    // in front of the camera (negative behind it).
    Vec3 worldToScreenPoint(const Vec3& worldPoint) const;

    // The camera's image of the last frame, after its image effects.
    const RenderTexture& image() const { return image_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Graphics;
    // A point in the camera's own space for a screen point at a distance along its view axis.
    Vec3 viewPoint(const Vec3& screenPoint, float distance) const;
    RenderTexture image_;
};

}  // namespace eng
