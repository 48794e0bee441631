#pragma once
// What a frame draws, read from the engine's state alone: per camera the solid
// shapes and meshes, the see-through ones and the particle billboards (sorted
// far to near), and over everything the interface. Building it touches no
// graphics device, so it is tested and measured without a window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Camera;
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
    // Perspective cameras clear to the sky; orthographic ones with a short reach
    // (the head-up display) lay their picture over the ones before.
    bool clearColor = true;
    bool overlay = false;
    // Fractions of the screen: x, y from the bottom left, width, height. A
    // far-reaching orthographic camera (a map from above) gets a corner inset.
    Vec4 viewport{0, 0, 1, 1};
    Color sky{0.47f, 0.66f, 0.88f, 1.0f};
    std::vector<DrawItem> solid;
    std::vector<DrawItem> blended;  // far to near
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
    float ambient = 0.35f;
};

struct DrawList {
    DirectionalLight light;
    std::vector<CameraPass> passes;  // in drawing order
    std::vector<UiQuad> ui;          // in drawing order
    std::size_t itemCount() const;
};

// Reads every active camera, renderer, collider, wheel, particle system, sprite,
// text mesh and interface element of the world into `out` (cleared first).
void buildDrawList(World& world, DrawList& out);

// The colour a sprite's stand-in shows: no picture files back the sprite ids, so
// each id gets a steady colour of its own (and its id written on it).
Color spriteStandInColour(const std::string& id);

// The camera's projection for a screen of `aspect` width over height.
Mat4 projectionOf(const Camera& camera, float aspect);

}  // namespace eng
