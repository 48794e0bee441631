/*
 * Checks the on-screen joystick and the minimap without drawing anything. The joystick tests press
 * and drag numbered pointers, run a frame and read two named axes from Input together with the
 * knob's local position. The minimap tests place a target and icons in the world, run a frame and
 * then read the map's own position, its camera settings and its list of blips, whose coordinates
 * are fractions of the map's range.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/packages/hud/Joystick.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "support/TestWorld.h"

using eng::Vec2;
using eng::Vec3;

namespace {

struct JoystickFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Joystick* stick = nullptr;
    eng::GameObject* knob = nullptr;
    eng::Pointers& pointers = w->service<eng::Pointers>();
    eng::Input& input = w->service<eng::Input>();

    void SetUp() override {
        stick = w->createObject("Stick")->addComponent<eng::Joystick>();
        // Axis names are plain strings; what matters is that axes() reads the very same ones.
        stick->horizontalAxis = "Horizontl";
        stick->verticalAxis = "Verticl";
        stick->radius = 50.0f;
        // A child of the stick, so its local position is its offset from the stick's centre.
        knob = w->createObject("Knob", stick->gameObject());
        stick->handle = knob;
        w->frame(test::kDt);
    }
    Vec2 axes() const { return {input.getAxis("Horizontl"), input.getAxis("Verticl")}; }
};

TEST_F(JoystickFixture, OffsetFromThePressPointDrivesTheNamedAxes) {
    pointers.press(stick->gameObject(), 0, {300, 200});
    w->frame(test::kDt);
    // The point of the press counts as the centre, wherever on the stick it lies.
    EXPECT_EQ(axes(), Vec2(0, 0));
    struct Case {
        Vec2 at, expected;
    };
    // Offsets from (300, 200) over the radius of 50: 25 to the right gives 0.5. Beyond the rim the
    // direction is kept and the length is cut to 1, so (100, 100) gives 0.70711 on both axes and
    // not 1 and 1.
    const Case cases[] = {
        {{325, 200}, {0.5f, 0}},
        {{300, 150}, {0, -1}},
        {{400, 200}, {1, 0}},          // beyond the radius: held at full
        {{340, 230}, {0.8f, 0.6f}},    // exactly on the rim
        {{400, 300}, {0.70711f, 0.70711f}},
    };
    for (const Case& c : cases) {
        pointers.moveTo(c.at, 0);
        w->frame(test::kDt);
        EXPECT_NEAR(axes().x, c.expected.x, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(axes().y, c.expected.y, 1e-4f) << c.at.x << "," << c.at.y;
    }
    // The knob stops at the rim too: 0.70711 * 50 after the last case.
    EXPECT_NEAR(knob->transform().localPosition().x, 35.355f, 1e-2f);
    pointers.release(0);
    w->frame(test::kDt);
    EXPECT_EQ(axes(), Vec2(0, 0));
    EXPECT_EQ(knob->transform().localPosition(), Vec3(0, 0, 0));
}

TEST_F(JoystickFixture, ASecondFingerIsIgnoredAndDisablingCentresTheStick) {
    pointers.press(stick->gameObject(), 1, {100, 100});
    pointers.moveTo({100, 125}, 1);
    pointers.press(stick->gameObject(), 2, {500, 500});
    // Had this finger taken over, its drag of -50 would read as -1 on the horizontal axis.
    pointers.moveTo({450, 500}, 2);
    w->frame(test::kDt);
    EXPECT_EQ(axes(), Vec2(0, 0.5f));
    // Lifting the ignored finger must not end the hold of the first one.
    pointers.release(2);
    w->frame(test::kDt);
    EXPECT_EQ(axes(), Vec2(0, 0.5f));
    stick->setEnabled(false);
    // No frame has run since, so disabling itself has to clear the axes; otherwise a held value
    // would stay on.
    EXPECT_EQ(axes(), Vec2(0, 0));
}

struct MinimapFixture : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Minimap* map = nullptr;
    eng::GameObject* car = nullptr;

    void SetUp() override {
        map = w->createObject("Map")->addComponent<eng::Minimap>();
        // The camera shares the map's object and is left as created; the map sets its projection.
        map->gameObject()->addComponent<eng::Camera>();
        map->range = 100.0f;
        map->height = 80.0f;
        car = w->createObject("Car", nullptr, false);
        car->transform().setPosition({10, 2, 20});
        car->transform().setEulerAngles({0, 90, 0});  // heading +x
    }
    eng::MinimapIcon* icon(const char* name, Vec3 at) {
        auto* g = w->createObject(name);
        g->transform().setPosition(at);
        return g->addComponent<eng::MinimapIcon>();
    }
};

TEST_F(MinimapFixture, FollowsATargetSetWhileInactiveOnceItIsActive) {
    map->target = car;
    w->frame(test::kDt);
    EXPECT_EQ(map->transform()->position(), Vec3(0, 0, 0));
    car->setActive(true);
    w->frame(test::kDt);
    const Vec3 p = map->transform()->position();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    // The target's height of 2 plus the map's height of 80.
    EXPECT_NEAR(p.y, 82.0f, 1e-4f);
    EXPECT_NEAR(p.z, 20.0f, 1e-4f);
    EXPECT_NEAR(map->transform()->forward().y, -1.0f, 1e-4f);
    EXPECT_NEAR(map->transform()->up().x, 1.0f, 1e-4f);  // the map's top is the heading
    EXPECT_TRUE(map->getComponent<eng::Camera>()->orthographic);
    EXPECT_FLOAT_EQ(map->getComponent<eng::Camera>()->orthographicSize, 100.0f);
    map->setEnabled(false);
    car->transform().setPosition({500, 0, 0});
    w->frame(test::kDt);
    EXPECT_NEAR(map->transform()->position().x, 10.0f, 1e-4f);
}

TEST_F(MinimapFixture, IconsShowRelativeToTheTargetsHeadingWhileVisible) {
    car->setActive(true);
    map->target = car;
    // With a range of 100, a distance of 50 gives 0.5; y on the map points along the heading and x
    // to its right.
    auto* ahead = icon("Ahead", {60, 0, 20});   // 50 along the heading
    auto* right = icon("Right", {10, 0, -30});  // 50 to the car's right (heading +x: right is -z)
    icon("Far", {400, 0, 20});
    auto* hidden = icon("Hidden", {10, 0, 20});
    hidden->visible = false;
    auto* off = icon("Off", {10, 0, 25});
    off->gameObject()->setActive(false);
    w->frame(test::kDt);
    auto blips = map->blips();
    // Far lies 390 away and is out of range, Hidden is not visible and Off is inactive, which
    // leaves two of the five.
    ASSERT_EQ(blips.size(), 2u);
    // The indices here and below rely on blips coming in the order in which the icons were
    // created.
    EXPECT_EQ(blips[0].icon, ahead);
    EXPECT_NEAR(blips[0].at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(blips[0].at.y, 0.5f, 1e-4f);
    EXPECT_EQ(blips[1].icon, right);
    EXPECT_NEAR(blips[1].at.x, 0.5f, 1e-4f);
    EXPECT_NEAR(blips[1].at.y, 0.0f, 1e-4f);
    map->rotateWithTarget = false;  // north up
    hidden->visible = true;
    w->frame(test::kDt);
    blips = map->blips();
    ASSERT_EQ(blips.size(), 3u);
    // With the map no longer turning, world +x points right, so the icon ahead moves from (0, 0.5)
    // to (0.5, 0).
    EXPECT_NEAR(blips[0].at.x, 0.5f, 1e-4f);
    EXPECT_NEAR(blips[0].at.y, 0.0f, 1e-4f);
}

}  // namespace
