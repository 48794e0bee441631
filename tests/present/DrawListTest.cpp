// What the window would draw, read from engine state without a window.
#include "engine/present/DrawList.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/TextMesh.h"
#include "support/TestWorld.h"

namespace {

// Each test puts together a small scene in a fresh world, has it turned into a DrawList and checks
// the passes, the shadow casters or the interface quads in it. The world owns what the tests
// create, so the raw pointers they hold are good as long as the fixture lives. One list serves
// repeated builds within a test, which shows that a later scene fully replaces the earlier one.
struct DrawWorld : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::DrawList list;

    // Left unturned, a camera looks along +z, so from the default place at z -10 it has the
    // objects around the origin in front of it.
    eng::Camera* camera(const char* name, float depth, eng::Vec3 at = {0, 0, -10}) {
        eng::GameObject* g = w->createObject(name);
        g->transform().setPosition(at);
        auto* c = g->addComponent<eng::Camera>();
        c->depth = depth;
        return c;
    }
    // A frame runs before the list is read, so components get their update first. A test that
    // changes its scene has to call this again, as the list does not follow the world by itself.
    void build() {
        test::frames(*w, 1);
        eng::buildDrawList(*w, list);
    }
    // A missing pass throws from at() and fails the test instead of reading past the end. Fetch
    // the pass again after each build(), since the list is refilled.
    const eng::CameraPass& pass(std::size_t i = 0) { return list.passes.at(i); }
};

// The cameras are made in the order 5, -1, 2, 3, 4 by depth, so creation order cannot pass for
// depth order.
TEST_F(DrawWorld, CamerasDrawByDepthIntoTheirViewportsClearingWhatTheirFlagsSay) {
    eng::Camera* hud = camera("Front", 5);
    hud->orthographic = true;
    hud->clearFlags = eng::CameraClear::Depth;
    camera("Back", -1);
    eng::Camera* map = camera("Middle", 2);
    map->orthographic = true;
    // 0.75 + 0.4 is 1.15, so the width is cut to 1 - 0.75 = 0.25 while the left edge and the
    // height stay.
    map->rect = {0.75f, 0.6f, 0.4f, 0.3f};  // reaching past the right edge: kept within the screen
    map->clearFlags = eng::CameraClear::Colour;
    map->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    eng::Camera* none = camera("Nowhere", 3);
    none->rect = {0.5f, 0.5f, 0, 0.5f};  // no width: draws nothing
    eng::Camera* still = camera("Still", 4);
    still->clearFlags = eng::CameraClear::Nothing;
    build();
    // Five cameras less the one without width. Depth 3 leaves no gap: Still, at 4, follows Middle,
    // at 2.
    ASSERT_EQ(list.passes.size(), 4u);
    EXPECT_EQ(pass(0).camera->gameObject()->name(), "Back");
    EXPECT_EQ(pass(1).camera->gameObject()->name(), "Middle");
    EXPECT_EQ(pass(2).camera->gameObject()->name(), "Still");
    EXPECT_EQ(pass(3).camera->gameObject()->name(), "Front");
    // Back keeps its default flags: it clears both colour and depth and is no overlay.
    EXPECT_TRUE(pass(0).clearColor && pass(0).clearDepth && !pass(0).overlay);
    EXPECT_EQ(pass(0).viewport, eng::Vec4(0, 0, 1, 1));
    EXPECT_TRUE(pass(1).clearColor);
    EXPECT_EQ(pass(1).sky, map->backgroundColor);
    EXPECT_NEAR(pass(1).viewport.z, 0.25f, 1e-6f);
    EXPECT_EQ(pass(1).viewport.x, 0.75f);
    EXPECT_FALSE(pass(2).clearColor || pass(2).clearDepth);
    // Clearing depth alone keeps the colours drawn by the cameras before it, so this picture lies
    // on top of theirs.
    EXPECT_TRUE(pass(3).overlay && pass(3).clearDepth && !pass(3).clearColor);
    // The map's picture is as wide as it is high in pixels: 320 by 216 on 1280 by 720.
    EXPECT_NEAR(map->aspect(), 320.0f / 216.0f, 1e-4f);
}

TEST_F(DrawWorld, ACameraInACornerMapsScreenPointsWithinItsViewport) {
    eng::Camera* cam = camera("Corner", 0, {0, 0, 0});
    cam->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    // Straight ahead shows at the middle of the viewport, not of the screen.
    const eng::Vec3 s = cam->worldToScreenPoint({0, 0, 10});
    // The viewport begins at 640, 360 and is 640 by 360 pixels, so its middle is 640 + 320 = 960
    // across and 360 + 180 = 540 up.
    EXPECT_NEAR(s.x, 960.0f, 1e-3f);
    EXPECT_NEAR(s.y, 540.0f, 1e-3f);
    // The way back: the same pixel must give the ray straight ahead again, with no lean to either
    // side.
    const eng::Ray r = cam->screenPointToRay({960, 540, 0});
    EXPECT_NEAR(r.direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(r.direction.y, 0.0f, 1e-5f);
    EXPECT_TRUE(cam->seesScreenPoint({700, 400}));
    EXPECT_FALSE(cam->seesScreenPoint({100, 100})) << "a click outside the viewport is not this camera's";
}

TEST_F(DrawWorld, TheSunsShadowsAreCastByTheSolidThingsAroundWhatThePlayerLooksAt) {
    camera("Eye", 0, {0, 2, 0});
    eng::GameObject* lamp = w->createObject("Lamp");
    // It stands before the sun in creation order and is never turned, so taking simply the first
    // light would fail the check for a direction straight down.
    lamp->addComponent<eng::Light>()->type = eng::LightType::Point;  // not the sun
    eng::GameObject* sun = w->createObject("Sun");
    sun->transform().setEulerAngles({90, 0, 0});  // straight down
    auto* light = sun->addComponent<eng::Light>();
    light->shadows = eng::LightShadows::Soft;
    auto box = [&](const char* name, eng::Vec3 at) {
        eng::GameObject* g = w->createObject(name);
        g->transform().setPosition(at);
        g->addComponent<eng::BoxCollider>();
        return g;
    };
    box("Near", {0, 0, 20});
    box("Behind", {0, 0, -0.5f});  // just behind the eye, yet its shadow falls into the view
    box("Far", {0, 0, 300});
    box("Zone", {5, 0, 20})->getComponent<eng::BoxCollider>()->isTrigger = true;  // see-through
    build();
    EXPECT_EQ(list.light.shadows, eng::LightShadows::Soft);
    EXPECT_NEAR(list.light.direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(list.light.casters.size(), 2u) << "near and behind; not far, not the see-through zone";
    // The box's centre, kShadowReach ahead of the eye, lands in the middle of the light's view.
    const eng::Vec4 c = list.light.shadowViewProjection * eng::Vec4(0, 0, eng::kShadowReach, 1);
    // Only x and y count here. The light points straight down, so the eye's height of 2 against
    // the point's 0 shifts it in depth alone.
    EXPECT_NEAR(c.x / c.w, 0.0f, 1e-4f);
    EXPECT_NEAR(c.y / c.w, 0.0f, 1e-4f);

    // The boxes are still there; with shadows off, the casters of the build before must not
    // linger.
    light->shadows = eng::LightShadows::None;
    build();
    EXPECT_TRUE(list.light.casters.empty());
}

TEST_F(DrawWorld, AMapCamerasIconsAreMarkedOverItsPicture) {
    eng::Camera* cam = camera("Map", 1);
    // On 1280 by 720 this is 320 pixels each way: 0.25 * 1280 across and 0.444 * 720 up. It spans
    // 960 to 1280 and 360 to 680, with its middle at 1120, 520.
    cam->rect = {0.75f, 0.5f, 0.25f, 0.25f * 16 / 9};  // a square in the top right corner
    auto* map = cam->gameObject()->addComponent<eng::Minimap>();
    // Without turning, +z stays up on the map, so an icon ahead of the car along z moves only
    // upward from the middle.
    map->rotateWithTarget = false;
    eng::GameObject* car = w->createObject("Car");
    map->target = car;
    auto icon = [&](const char* name, eng::Vec3 at, eng::Color c) {
        eng::GameObject* g = w->createObject(name);
        g->transform().setPosition(at);
        g->addComponent<eng::MinimapIcon>()->color = c;
    };
    icon("Ahead", {0, 0, 25}, {0, 1, 0, 1});      // half way to the map's top edge
    icon("Gone", {0, 0, 80}, {0, 0, 1, 1});       // beyond its range of 50
    build();
    // The icon out of range is left out altogether, not held at the map's edge.
    ASSERT_EQ(list.ui.size(), 1u);
    const eng::UiQuad& q = list.ui[0];
    EXPECT_EQ(q.color, eng::Color(0, 1, 0, 1));
    EXPECT_NEAR(q.center.x, 1120.0f, 0.5f);           // the viewport's middle across
    // 25 of a range of 50 is half of the 160 pixels from middle to top edge, so 80 above 520.
    EXPECT_NEAR(q.center.y, 360 + 160 + 80, 0.5f);    // a quarter of its 320 pixels above its middle
}

TEST_F(DrawWorld, ALevelOfCollidersIsDrawnAsItsShapes) {
    camera("Cam", 0);
    eng::GameObject* ground = w->createObject("Ground");
    ground->addComponent<eng::BoxCollider>()->size = {50, 1, 50};
    eng::GameObject* ball = w->createObject("Ball");
    ball->transform().setPosition({0, 0, 5});
    ball->addComponent<eng::SphereCollider>()->radius = 2;
    ball->addComponent<eng::Rigidbody>();
    eng::GameObject* pill = w->createObject("Pill");
    pill->addComponent<eng::CapsuleCollider>();  // radius 0.5, height 2: a body and two caps
    build();
    const auto& solid = pass().solid;
    // One cube, one sphere and three parts for the pill, in the order the objects were made; the
    // checks by index rely on that order.
    ASSERT_EQ(solid.size(), 5u);
    EXPECT_EQ(solid[0].shape, eng::Shape::Cube);
    EXPECT_FLOAT_EQ(solid[0].model[0][0], 50.0f);
    EXPECT_EQ(solid[1].shape, eng::Shape::Sphere);
    EXPECT_FLOAT_EQ(solid[1].model[0][0], 4.0f) << "a unit-diameter sphere scaled to the radius";
    // A moving body stands out from the fixed level.
    EXPECT_NE(solid[0].color, solid[1].color);
    EXPECT_EQ(solid[2].shape, eng::Shape::Cylinder);
    EXPECT_EQ(solid[3].shape, eng::Shape::Sphere);
    EXPECT_EQ(solid[4].shape, eng::Shape::Sphere);

    // A fixed trigger is a zone of the level, shown see-through; a trigger riding on
    // a moving body is that body's sensor (a gun's range) and is not drawn.
    eng::GameObject* zone = w->createObject("Zone");
    zone->transform().setPosition({0, 0, 8});
    zone->addComponent<eng::SphereCollider>()->isTrigger = true;
    eng::GameObject* range = w->createObject("Range", ball);
    range->addComponent<eng::SphereCollider>()->isTrigger = true;
    // The camera is 15 from the ball, so a sphere of 30, if drawn, would wrap the whole view in a
    // see-through veil.
    range->getComponent<eng::SphereCollider>()->radius = 30;
    build();
    ASSERT_EQ(pass().blended.size(), 1u);
    // model[3] is the translation column. Its z of 8 tells the zone from the sensor, whose parent
    // is at 5.
    EXPECT_FLOAT_EQ(pass().blended[0].model[3].z, 8.0f);
    EXPECT_LT(pass().blended[0].color.a, 1.0f);
}

TEST_F(DrawWorld, ARendererDrawsInItsMaterialsColourInsteadOfTheColliderColour) {
    camera("Cam", 0);
    eng::GameObject* box = w->createObject("Box");
    box->addComponent<eng::BoxCollider>();
    auto* r = box->addComponent<eng::MeshRenderer>();
    auto m = std::make_shared<eng::Material>();
    m->setColor({0, 0, 1, 1});
    r->setSharedMaterial(m);
    build();
    // One item, not two: the collider's shape is not drawn a second time beside the renderer's.
    ASSERT_EQ(pass().solid.size(), 1u);
    EXPECT_EQ(pass().solid[0].color, (eng::Color{0, 0, 1, 1}));
    // The renderer still shares ownership, so the memory stays valid after destroy(); what the
    // list has to notice is the destroyed state.
    m->destroy();  // a destroyed material: the object keeps a plain look, never a crash
    build();
    ASSERT_EQ(pass().solid.size(), 1u);
    EXPECT_EQ(pass().solid[0].color, eng::Color::white());
}

// Blending mixes each surface with what is already in the picture, so the farther one has to be
// there first.
TEST_F(DrawWorld, SeeThroughThingsAreDrawnFarToNear) {
    camera("Cam", 0, {0, 0, 0});
    // Neither rising nor falling, so no plain walk through the objects in creation order or
    // backwards gives the right sequence.
    for (float z : {5.0f, 30.0f, 12.0f}) {
        eng::GameObject* g = w->createObject("Zone");
        g->transform().setPosition({0, 0, z});
        g->addComponent<eng::BoxCollider>()->isTrigger = true;
    }
    // At 20 the smoke lies between the zones at 30 and 12, so particles must be sorted together
    // with the zones, not added after them.
    eng::GameObject* smoke = w->createObject("Smoke");
    smoke->transform().setPosition({0, 0, 20});
    smoke->addComponent<eng::ParticleSystem>();
    build();
    const auto& b = pass().blended;
    // More than the three zones: at least one particle must be there, or the order would be
    // checked without any smoke.
    ASSERT_GT(b.size(), 3u);
    for (std::size_t i = 1; i < b.size(); ++i) EXPECT_GE(b[i - 1].viewDepth, b[i].viewDepth) << i;
    EXPECT_TRUE(pass().solid.empty());
}

TEST_F(DrawWorld, AClippedSpriteOfNoWidthDrawsNothingAndAPartialOneKeepsItsLeftEdge) {
    camera("Cam", 0);
    eng::GameObject* bar = w->createObject("FuelBar");
    auto* s = bar->addComponent<eng::ClippedSprite>();
    s->spriteId = "Fuel";
    s->clipRect = {0, 0, 0, 1};
    build();
    EXPECT_TRUE(pass().blended.empty());
    s->clipRect = {0, 0, 0.5f, 1};
    build();
    ASSERT_FALSE(pass().blended.empty());
    // The sprite's own quad comes first; a quad for its name may follow, so the test does not fix
    // the count.
    const eng::DrawItem& q = pass().blended[0];
    EXPECT_FLOAT_EQ(q.model[0][0], 0.5f);
    // The whole sprite spans -0.5 to 0.5. Its left half spans -0.5 to 0, whose centre is -0.25.
    EXPECT_FLOAT_EQ(q.model[3][0], -0.25f) << "half of a unit-wide sprite, from its left edge";
    EXPECT_EQ(q.color, eng::spriteStandInColour("Fuel"));
}

TEST_F(DrawWorld, ARendererBesideASpriteOrATextMeshDrawsNoModelOfItsOwn) {
    camera("Cam", 0);
    eng::GameObject* button = w->createObject("PauseBtn");
    button->addComponent<eng::Sprite>()->spriteId = "PauseBtn";
    button->addComponent<eng::MeshRenderer>();
    eng::GameObject* clock = w->createObject("TimerText");
    clock->addComponent<eng::TextMesh>()->text = "01:30";
    clock->addComponent<eng::MeshRenderer>();
    eng::GameObject* empty = w->createObject("BulletsLeft");
    empty->addComponent<eng::TextMesh>();  // nothing written yet
    empty->addComponent<eng::MeshRenderer>();
    build();
    EXPECT_TRUE(pass().solid.empty()) << "no stand-in cube over the picture or the text";
    // The empty text mesh adds no quad, and its renderer adds no cube in its place.
    ASSERT_EQ(pass().blended.size(), 3u);  // the sprite, its name, the clock's text
    for (const eng::DrawItem& d : pass().blended) EXPECT_EQ(d.shape, eng::Shape::Quad);
}

// No camera is made: interface quads go into the list's own ui part, not into a camera's pass.
TEST_F(DrawWorld, InterfaceImagesFillFromTheLeftAndADisabledCanvasHidesThem) {
    w->service<eng::Screen>().setSize(1000, 500);
    eng::GameObject* canvas = w->createObject("Canvas");
    auto* cv = canvas->addComponent<eng::Canvas>();
    eng::GameObject* bar = w->createObject("Bar", canvas);
    bar->addComponent<eng::RectTransform>()->sizeDelta = {200, 20};
    auto* img = bar->addComponent<eng::Image>();
    img->fillAmount = 0.25f;
    img->color = {1, 0, 0, 1};
    build();
    ASSERT_EQ(list.ui.size(), 1u);
    EXPECT_FLOAT_EQ(list.ui[0].size.x, 50.0f);
    // The bar is 200 wide about 500, so it starts at 400. A quarter of it is 50 wide and ends at
    // 450, which puts the centre at 425.
    EXPECT_FLOAT_EQ(list.ui[0].center.x, 500.0f - 100.0f + 25.0f);
    img->fillAmount = 0.0f;
    build();
    EXPECT_TRUE(list.ui.empty()) << "an emptied bar shows nothing";
    // Filled again first, so that the empty list below can only come from the disabled canvas.
    img->fillAmount = 1.0f;
    cv->setEnabled(false);
    build();
    EXPECT_TRUE(list.ui.empty());
}

// There is neither a canvas nor a RectTransform here, and the image must still be drawn, at the
// full size of the screen.
TEST_F(DrawWorld, AnImageWithoutARectangleCoversTheScreenAsTheFadesNeedIt) {
    w->service<eng::Screen>().setSize(800, 600);
    eng::GameObject* fade = w->createObject("FadeImage");
    fade->addComponent<eng::Image>()->color = {0, 0, 0, 0.5f};
    build();
    ASSERT_EQ(list.ui.size(), 1u);
    EXPECT_EQ(list.ui[0].size, eng::Vec2(800, 600));
    EXPECT_EQ(list.ui[0].center, eng::Vec2(400, 300));
}

}  // namespace
