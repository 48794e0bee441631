#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace eng {

class World;

// A view into the scene from its object's position, looking along the object's
// forward (+z) axis with its up (+y) axis up. Screen points are in pixels of
// the Screen service, origin at the bottom left; their z is a distance in front
// of the camera. A camera draws into its viewport, a rectangle of the screen;
// its screen points are still whole-screen pixels.
enum class CameraClear {
    Sky = 0,     // the scene's sky (its colour, or the default sky)
    Colour = 1,  // the camera's background colour
    Depth = 2,   // only depth: its picture lies over the cameras drawn before
    Nothing = 3,
};

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, in degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // cameras draw in increasing depth
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
    // The viewport as fractions of the screen: x, y of its lower left corner, width, height.
    Vec4 rect{0, 0, 1, 1};
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // The first enabled camera, in scene order, on an active object tagged "MainCamera"; null if none.
    static Camera* main(World& world);

    // Width over height of the viewport.
    float aspect() const;
    // The viewport in screen pixels: x, y of its lower left corner, width, height
    // (the rectangle kept within the screen).
    Vec4 pixelRect() const;
    // Whether a screen point lies in the viewport.
    bool seesScreenPoint(const Vec2& screenPoint) const;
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
