// Touches on the retained toolkit without a front end: the toolkit's own
// layout finds the element under the finger; and colliders under the
// front-most camera.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiLayout.h"
#include "support/TestWorld.h"

namespace {

// Touches are in screen pixels. The canvas origin lies at the middle of the 1280 by 720 screen, at
// (640, 360), and y grows upwards, so an element's screen centre is that point plus its scaled
// offset.
struct Layout : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Input& input = w->service<eng::Input>();
    eng::GameObject* canvas = nullptr;
    eng::GameObject* panel = nullptr;

    void SetUp() override {
        w->service<eng::Pointers>();
        w->service<eng::Screen>().setSize(1280, 720);
        canvas = w->createObject("Canvas");
        canvas->addComponent<eng::Canvas>();
        panel = element("Panel", canvas, {0, 0}, {600, 400});
        panel->addComponent<eng::Image>();
    }
    eng::GameObject* element(const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* g = w->createObject(name, parent);
        g->addComponent<eng::RectTransform>()->sizeDelta = size;
        g->transform().setLocalPosition({at.x, at.y, 0});
        return g;
    }
    // A frame runs between touching and lifting, so the press and the release are handled in
    // separate steps; the second frame delivers the release and with it the click.
    void tap(eng::Vec2 at) {
        input.beginTouch(0, at);
        test::frames(*w, 1);
        input.endTouch(0);
        test::frames(*w, 1);
    }
};

TEST_F(Layout, ATouchClicksTheButtonUnderItThroughItsLabel) {
    // Doubling the panel doubles the child's offset as well as its size: (100, -50) becomes (200,
    // -100) from the middle of the screen, and 80 by 40 becomes 160 by 80.
    panel->transform().setLocalScale({2, 2, 1});
    eng::GameObject* ok = element("Ok", panel, {100, -50}, {80, 40});  // centre (840, 260), 160 by 80 on screen
    auto* button = ok->addComponent<eng::Button>();
    // The label is as large as the button and lies on it, so a hit on the label has to count for
    // its parent.
    element("Label", ok, {0, 0}, {80, 40})->addComponent<eng::Text>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    struct Case {
        eng::Vec2 at;
        int clicks;
    };
    // The button spans x 760 to 920 and y 220 to 300. (915, 295) is just inside its corner, (925,
    // 260) is 5 pixels past its right edge, and (640, 360) is bare panel.
    const Case cases[] = {{{840, 260}, 1}, {{915, 295}, 1}, {{925, 260}, 0}, {{640, 360}, 0}};
    for (const Case& c : cases) {
        clicks = 0;
        tap(c.at);
        EXPECT_EQ(clicks, c.clicks) << c.at.x << ", " << c.at.y;
    }
    // A panel drawn over the button takes the touch; a button scaled to nothing takes none.
    eng::GameObject* cover = element("Cover", canvas, {200, -100}, {100, 100});
    // The cover hangs from the unscaled canvas, so its offset puts it at (840, 260) too, centred
    // on the button.
    cover->addComponent<eng::Image>();
    clicks = 0;
    tap({840, 260});
    EXPECT_EQ(clicks, 0);
    // With the cover out of the way, only the zero scale can keep the next tap from clicking.
    cover->setActive(false);
    ok->transform().setLocalScale({0, 0, 0});
    tap({840, 260});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Layout, ASliderFollowsTheFingerAcrossItsWidth) {
    eng::GameObject* g = element("Volume", panel, {0, 0}, {400, 40});  // x from 440 to 840
    auto* slider = g->addComponent<eng::Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    // The position along the width gives the value: 540 is 100 of 400 pixels from the left edge,
    // so 2.5 out of 10, and 740 is 300 of 400, so 7.5. At 2000 the finger is far outside, yet it
    // still holds the slider and the value stops at 10. Lifting it adds no further change.
    input.beginTouch(0, {540, 360});
    test::frames(*w, 1);
    input.moveTouch(0, {740, 360});
    test::frames(*w, 1);
    input.moveTouch(0, {2000, 360});
    test::frames(*w, 1);
    input.endTouch(0);
    test::frames(*w, 1);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
}

// Stands in for the physics layer: what lies on the head-up display (high up)
// and what lies in the world below.
struct TwoLayerPicker : eng::RayPicker {
    eng::Ref<eng::GameObject> hud, world;
    // The two cameras below stand at y 500 and y 0, so 250, halfway between, tells whose ray this
    // is.
    eng::GameObject* pick(const eng::Ray& r, float) override { return r.origin.y > 250 ? hud.get() : world.get(); }
};

struct Pressed : eng::Behaviour {
    int count = 0;
    void onMouseDown() override { ++count; }
};

TEST(PointerCameras, TheFrontCameraTakesThePressBeforeTheWorldBehindIt) {
    auto w = test::makeWorld();
    auto& input = w->service<eng::Input>();
    w->service<eng::Pointers>();
    TwoLayerPicker picker;
    w->setRayPicker(&picker);
    auto camera = [&](const char* name, eng::Vec3 at, float depth) {
        eng::GameObject* g = w->createObject(name);
        g->transform().setPosition(at);
        auto* c = g->addComponent<eng::Camera>();
        c->orthographic = true;
        c->depth = depth;
    };
    camera("Hud", {0, 500, -10}, 1);
    camera("Main", {0, 0, -10}, 0);
    eng::GameObject* thing = w->createObject("WorldThing");
    auto* inWorld = thing->addComponent<Pressed>();
    picker.world = thing;
    auto click = [&] {
        input.moveMouse({640, 360});
        input.pressMouse();
        input.releaseMouse();
        test::frames(*w, 1);
    };
    // picker.hud is still empty, so the front camera's ray finds nothing and the press falls
    // through to the camera behind.
    click();
    EXPECT_EQ(inWorld->count, 1) << "nothing on the head-up display there: the world camera's object";
    eng::GameObject* hudButton = w->createObject("HudButton");
    auto* onHud = hudButton->addComponent<Pressed>();
    picker.hud = hudButton;
    click();
    EXPECT_EQ(onHud->count, 1);
    EXPECT_EQ(inWorld->count, 1);
    // picker is declared after the world and so is destroyed before it; the world has to let go of
    // its address first.
    w->setRayPicker(nullptr);
}

}  // namespace
