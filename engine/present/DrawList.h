#pragma once
// What a frame draws, read from the engine's state alone: per camera the solid
// shapes and meshes, the see-through ones and the particle billboards (sorted
// far to near), and over everything the interface. Building it touches no
// graphics device, so it is tested and measured without a window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Light.h"

namespace eng {

class Camera;
class Material;
class World;
struct Mesh;
struct Texture;

enum class Shape { Cube, Sphere, Cylinder, Mesh, Quad };

struct DrawItem {
    Shape shape = Shape::Cube;
    Mat4 model{1.0f};
    Color color = Color::white();
    std::shared_ptr<const Mesh> mesh;        // Shape::Mesh
    std::shared_ptr<const Texture> texture;  // null: plain colour
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    std::string text;  // a quad showing this text (text meshes, sprite labels)
    bool lit = true;
    bool billboard = false;  // turns to face each camera (particles)
    bool fitText = false;    // a text quad as wide as its text reads
    bool grid = false;       // the fixed level: lines every few metres show speed and distance
    float viewDepth = 0.0f;  // distance along the camera's view axis
};

struct CameraPass {
    const Camera* camera = nullptr;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    // What the camera clears before it draws (its clear flags): the colour and
    // depth, or only the depth, so that its picture lies over the ones before (the
    // head-up display), or nothing.
    bool clearColor = true;
    bool clearDepth = true;
    bool overlay = false;  // keeps the picture of the cameras before it
    // The camera's viewport, fractions of the screen: x, y from the bottom left, width, height.
    Vec4 viewport{0, 0, 1, 1};
    Color sky{0.47f, 0.66f, 0.88f, 1.0f};
    std::vector<DrawItem> solid;
    std::vector<DrawItem> blended;  // far to near
    // The camera's image effects, in order: its picture is redrawn through each.
    std::vector<std::shared_ptr<const Material>> effects;
};

// One rectangle of the interface, in screen pixels with the origin at the bottom left.
struct UiQuad {
    Vec2 center{0, 0};
    Vec2 size{0, 0};
    Color color = Color::white();
    std::string text;  // non-empty: text centred in the rectangle
    float textHeight = 0.0f;
    std::shared_ptr<const Texture> texture;
};

struct DirectionalLight {
    Vec3 direction{0.3f, -1.0f, 0.4f};  // the way the light travels
    Vec3 colour{1.0f, 1.0f, 1.0f};      // times its intensity
    float ambient = 0.35f;
    // Shadows, when the light asks for them and the player's view is a perspective
    // one: the light's view of a box around what that camera looks at.
    LightShadows shadows = LightShadows::None;
    Mat4 shadowViewProjection{1.0f};
    std::vector<DrawItem> casters;  // the solid, lit things in the box
};

struct DrawList {
    DirectionalLight light;
    std::vector<CameraPass> passes;  // in drawing order
    std::vector<UiQuad> ui;          // in drawing order
    std::size_t itemCount() const;
};

// Half the side of the box shadows are cast in, in metres, and how far ahead of
// the camera its centre lies.
constexpr float kShadowReach = 40.0f;

// Reads every active camera, renderer, collider, wheel, particle system, sprite,
// text mesh and interface element of the world into `out` (cleared first).
void buildDrawList(World& world, DrawList& out);

// The colour a sprite's stand-in shows: no picture files back the sprite ids, so
// each id gets a steady colour of its own (and its id written on it).
Color spriteStandInColour(const std::string& id);

// The camera's projection for a screen of `aspect` width over height.
Mat4 projectionOf(const Camera& camera, float aspect);

}  // namespace eng
