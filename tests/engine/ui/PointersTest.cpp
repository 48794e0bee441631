/*
 * Checks which objects the pointer service reaches, with which callbacks and in what order, for
 * mouse, touch and direct calls. Probes append their id and the callback's name to one shared
 * journal, which the tests compare with the expected sequence. Plain objects stand for colliders,
 * found through a picker, and get the mouse callbacks; rect elements get the pointer callbacks and
 * are named directly or found through the elementAt hook. Nothing is delivered until a frame runs,
 * so each check of the journal follows one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Probe.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiElement.h"
#include "support/TestWorld.h"

using Journal = std::vector<std::string>;

namespace {

// Stands in for the physics layer: one object whose collider can be switched off.
struct OnePicker : eng::RayPicker {
    eng::Ref<eng::GameObject> under;
    bool colliderOn = true;
    int picks = 0;
    eng::GameObject* pick(const eng::Ray&, float) override {
        ++picks;
        return colliderOn ? under.get() : nullptr;
    }
};

// The picker is declared ahead of the world so that it outlives it: the world is given its address
// and the fixture never takes it back.
struct PointerEvents : ::testing::Test {
    OnePicker picker;
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Pointers& pointers = w->service<eng::Pointers>();
    eng::Input& input = w->service<eng::Input>();
    Journal j;

    void SetUp() override {
        w->setRayPicker(&picker);
        // A ray straight along z from the screen point, with a reach of 100, stands in for a
        // camera, so most tests need none.
        pointers.screenRay = [](eng::Vec2 p) { return eng::Pointers::ScreenRay{{{p.x, p.y, -10}, {0, 0, 1}}, 100}; };
    }
    // One object may carry several probes; the id tells their entries apart in the shared journal.
    test::Probe* probe(eng::GameObject* g, const char* id) {
        auto* p = g->addComponent<test::Probe>();
        p->journal = &j;
        p->id = id;
        return p;
    }
    eng::GameObject* object(const char* name) {
        auto* g = w->createObject(name);
        probe(g, name);
        return g;
    }
    // The RectTransform is what makes this an element: it hears pointerDown and click, where an
    // object() hears down and upAsButton.
    eng::GameObject* element(const char* name, eng::GameObject* parent = nullptr) {
        auto* g = w->createObject(name, parent);
        g->addComponent<eng::RectTransform>();
        probe(g, name);
        return g;
    }
    void frame(int n = 1) { test::frames(*w, n); }
};

TEST_F(PointerEvents, ADragGoesOnAfterItsColliderIsDisabled) {
    picker.under = object("cargo");
    input.moveMouse({5, 5});
    input.pressMouse(0);
    frame();
    EXPECT_EQ(j, Journal{"cargo.down"});
    // Each frame that begins with the button held adds one drag: one here, then two more with the
    // collider off. The pressed object is remembered, not picked again.
    frame();
    picker.colliderOn = false;
    frame(2);
    input.releaseMouse(0);
    frame(2);
    EXPECT_EQ(j, (Journal{"cargo.down", "cargo.drag", "cargo.drag", "cargo.drag", "cargo.up"}))
        << "released away from the collider: no button release";

    j.clear();
    picker.colliderOn = true;
    // Press and release within a single frame still give the full sequence, with no drag in
    // between.
    input.pressMouse(0);
    input.releaseMouse(0);
    frame();
    EXPECT_EQ(j, (Journal{"cargo.down", "cargo.up", "cargo.upAsButton"}));
}

TEST_F(PointerEvents, TheMainCameraGivesTheRayWhenNoHookIsSet) {
    picker.under = object("cargo");
    // Without the hook the ray has to come from the main camera, and there is none yet, so the
    // press is lost although the picker would return cargo.
    pointers.screenRay = nullptr;
    input.pressMouse(0);
    frame();
    EXPECT_TRUE(j.empty()) << "no camera, no ray";
    // The button is let go so that the press after the camera is added counts as a new one.
    input.releaseMouse(0);
    frame();

    auto* cam = w->createObject("Main Camera");
    cam->setTag(eng::Camera::kMainCameraTag);
    cam->addComponent<eng::Camera>();
    w->service<eng::Graphics>();
    input.pressMouse(0);
    frame();
    EXPECT_EQ(j, Journal{"cargo.down"});
}

TEST_F(PointerEvents, ElementsByObject) {
    auto* knob = element("knob");
    // Each drag carries the step from the previous position, not the distance from the press: 4
    // from 0, then 6 from 4 to 10.
    pointers.press(knob, 0, {0, 0});
    pointers.moveTo({4, 0});
    pointers.moveTo({4, 0});  // no movement, no drag
    pointers.moveTo({10, 0});
    EXPECT_FALSE(pointers.isHeld()) << "calls wait for the pointer step";
    frame();
    EXPECT_TRUE(pointers.isHeld());
    frame(3);
    EXPECT_EQ(j, (Journal{"knob.pointerDown", "knob.beginDrag", "knob.drag(4)", "knob.drag(6)"}))
        << "elements get no drag frames while the pointer rests";
    pointers.release();
    frame();
    EXPECT_FALSE(pointers.isHeld());
    EXPECT_EQ(j.back(), "knob.endDrag");
    // Lifted over the element it was pressed on, the pointer still gives a click after a drag,
    // between pointerUp and endDrag.
    EXPECT_EQ(j.at(j.size() - 3), "knob.pointerUp");
    EXPECT_EQ(j.at(j.size() - 2), "knob.click");

    j.clear();
    pointers.press(knob, 2);
    pointers.releaseOver(nullptr, 2);
    // The pointer never moved, so neither beginDrag nor endDrag appears.
    frame();
    EXPECT_EQ(j, (Journal{"knob.pointerDown", "knob.pointerUp"})) << "released elsewhere: no click";
}

TEST_F(PointerEvents, OnlyShownObjectsAndEnabledBehavioursAreReached) {
    auto* canvasObject = w->createObject("canvas");
    auto* canvas = canvasObject->addComponent<eng::Canvas>();
    auto* hidden = element("hidden", canvasObject);
    // Only the canvas component is switched off; its object stays active, and that is enough to
    // hide the elements below it.
    canvas->setEnabled(false);
    pointers.click(hidden);
    auto* off = object("off");
    off->setActive(false);
    pointers.click(off);
    auto* half = object("half");
    // The object stays active and its first probe enabled, so half hears the click while half2 on
    // the same object stays out of the journal.
    probe(half, "half2")->setEnabled(false);
    pointers.click(half);
    frame();
    EXPECT_EQ(j, (Journal{"half.down", "half.up", "half.upAsButton"}));

    j.clear();
    canvas->setEnabled(true);
    pointers.click(hidden);
    frame();
    EXPECT_EQ(j, (Journal{"hidden.pointerDown", "hidden.pointerUp", "hidden.click"}));

    j.clear();
    auto* doomed = object("doomed");
    pointers.press(doomed);
    frame();
    // The object is still there for the pointer step of the next frame, hence the one drag. After
    // that the hold is dropped, and the release finds nobody to tell.
    w->destroy(doomed);
    frame();
    pointers.release();
    frame();
    EXPECT_EQ(j, (Journal{"doomed.down", "doomed.drag"}));
    EXPECT_FALSE(pointers.isHeld());
}

TEST_F(PointerEvents, EachFingerHoldsItsOwnButton) {
    auto* left = element("left");
    auto* right = element("right");
    auto* lb = left->addComponent<eng::HoldButton>();
    auto* rb = right->addComponent<eng::HoldButton>();
    int presses = 0, releases = 0;
    rb->onPress.addListener([&] { ++presses; });
    rb->onRelease.addListener([&] { ++releases; });
    picker.under = object("road");
    // Below 100 is left, from 100 up to 300 is right, and beyond that there is no element, so the
    // collider picker gets its turn.
    pointers.elementAt = [&](eng::Vec2 p) -> eng::GameObject* {
        if (p.x < 100) return left;
        if (p.x < 300) return right;
        return nullptr;
    };

    input.beginTouch(0, {10, 0});
    input.beginTouch(1, {200, 0});
    frame();
    EXPECT_TRUE(lb->held());
    EXPECT_TRUE(rb->held());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "left.pointerDown"), 1) << "the mouse the first finger drives adds no press";
    EXPECT_EQ(std::count(j.begin(), j.end(), "road.down"), 0) << "an element shields the collider behind it";

    input.endTouch(1);
    frame();
    EXPECT_TRUE(lb->held());
    EXPECT_FALSE(rb->held());
    EXPECT_EQ(releases, 1);
    // At 150 the finger is over right when it lifts. left is released, as it holds this finger,
    // but gets no click.
    input.moveTouch(0, {150, 0});
    input.endTouch(0);
    frame(2);
    EXPECT_FALSE(lb->held());
    EXPECT_EQ(std::count(j.begin(), j.end(), "left.click"), 0) << "lifted over the other button";

    j.clear();
    input.beginTouch(5, {500, 0});
    frame();
    EXPECT_EQ(j, Journal{"road.down"}) << "a finger away from the buttons works colliders as the mouse";
}

}  // namespace
