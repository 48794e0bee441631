/*
 * Checks how toggles, sliders, scrollbars, images, buttons and input fields hold their values and
 * report changes. Most tests put one control in a fresh world, wire its event to named operations
 * on a receiver or to plain listeners, drive it from code or by a click, and compare what was
 * recorded. Clicks wait for the pointer step, so a world frame has to run before their results can
 * be read. The last two tests load scene files instead: bindings are found by path, follow a
 * copied hierarchy, or are refused with an error that names their place.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"
#include "support/TestWorld.h"

using test::UiReceiver;
using Calls = std::vector<std::string>;

namespace {

// Members are initialised in the order they are declared, so the world has to stay first: the
// pointer service and the receiver are both obtained from it.
struct Controls : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Pointers& pointers = w->service<eng::Pointers>();
    UiReceiver* recv = w->createObject("Receiver")->addComponent<UiReceiver>();

    template <class T>
    T* control(const char* name) {
        return w->createObject(name)->addComponent<T>();
    }
    // With arg left empty the binding carries no value of its own, and an operation that takes a
    // parameter gets the event's new value instead.
    eng::EventBinding bind(const char* op, eng::Arg arg = {}) { return {recv->gameObject(), op, std::move(arg)}; }
    // The click only takes effect in the frame that follows it, which is why the two always go
    // together here.
    void click(eng::Component* c) {
        pointers.click(c->gameObject());
        w->frame(test::kDt);
    }
};

TEST_F(Controls, ToggleIsSilentWhenSetFromCodeAndFiresOnTheClick) {
    auto* t = control<eng::Toggle>("Music");
    // Count takes an int, so the toggle's false arrives as 0; Ping takes nothing and the value is
    // dropped.
    t->onValueChanged.bindings = {bind("Count"), bind("Ping")};
    std::vector<bool> heard;
    t->onValueChanged.addListener([&](bool on) { heard.push_back(on); });

    t->isOn = true;
    // Running a frame before checking also rules out a notification that arrives late.
    w->frame(test::kDt);
    EXPECT_TRUE(recv->calls.empty());
    EXPECT_TRUE(heard.empty());

    // The assignment above left the toggle on, so one click turns it off and reports false once.
    click(t);
    EXPECT_FALSE(t->isOn);
    EXPECT_EQ(recv->calls, (Calls{"Count(0)", "Ping"})) << "the new state goes to an operation that takes one";
    EXPECT_EQ(heard, std::vector<bool>{false});

    t->interactable = false;
    click(t);
    EXPECT_FALSE(t->isOn);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Controls, SlidersAndScrollbarsFireWhenTheValueChangesFromCodeToo) {
    // expect is the value stored after the change and, where fires is true, also the value the
    // listener hears. lo and hi are applied to sliders only.
    struct Case {
        const char* name;
        bool scrollbar;
        float lo, hi, start, set, expect;
        bool fires;
    };
    // The value is clamped before it is compared with the old one. On a 0 to 1 range, setting 2
    // from 0.5 stores 1 and fires, while setting 3 from 1 clamps to 1 again and stays silent.
    const Case cases[] = {
        {"slider change", false, 0, 1, 0.5f, 0.35f, 0.35f, true},
        {"slider same value", false, 0, 1, 0.5f, 0.5f, 0.5f, false},
        {"slider above its range", false, 0, 1, 0.5f, 2, 1, true},
        {"slider at its top, set above", false, 0, 1, 1, 3, 1, false},
        {"slider own range", false, 0.1f, 0.75f, 0.5f, 0.05f, 0.1f, true},
        {"scrollbar below 0", true, 0, 1, 0.5f, -1, 0, true},
        {"scrollbar same value", true, 0, 1, 0.25f, 0.25f, 0.25f, false},
    };
    for (const Case& c : cases) {
        eng::ValueControl* v = nullptr;
        if (c.scrollbar) {
            v = control<eng::Scrollbar>(c.name);
        } else {
            auto* s = control<eng::Slider>(c.name);
            // The limits go in before the start value, because setValue clamps against the limits
            // it finds at that moment.
            s->minValue = c.lo;
            s->maxValue = c.hi;
            v = s;
        }
        // The start value is set before the listener is attached, so a change made here is not
        // counted as heard.
        v->setValue(c.start);
        std::vector<float> heard;
        v->onValueChanged.addListener([&](float x) { heard.push_back(x); });
        v->setValue(c.set);
        EXPECT_EQ(v->value(), c.expect) << c.name;
        EXPECT_EQ(heard, c.fires ? std::vector<float>{c.expect} : std::vector<float>{}) << c.name;
    }
}

TEST_F(Controls, ChangeBindingsGetTheNewValueUnlessTheyGiveTheirOwn) {
    auto* s = control<eng::Slider>("Volume");
    // Level has no argument and gets 0.25, Count keeps its own 7, Ping takes none, and the last
    // entry has no target and so adds no second Ping.
    s->onValueChanged.bindings = {bind("Level"), bind("Count", 7), bind("Ping"), {nullptr, "Ping", {}}};
    s->setValue(0.25f);
    EXPECT_EQ(recv->calls, (Calls{"Level(0.25)", "Count(7)", "Ping"})) << "an empty target is skipped";
    recv->calls.clear();
    s->onValueChanged.bindings = {bind("Missing")};
    // The value has to differ from 0.25, or the event would not fire and the unknown operation
    // would never be looked for.
    s->setValue(0.5f);
    EXPECT_TRUE(recv->calls.empty());
    EXPECT_TRUE(w->log().contains("Missing"));
}

TEST_F(Controls, ImageFillAmountStaysWithinZeroAndOne) {
    struct Case {
        float start, write, expect;
        bool subtract;
    };
    // With subtract set, write is taken off start: 0.2 - 0.4 would be -0.2 and is held at 0, while
    // 1 - 0.4 gives 0.6. In the other rows write is assigned, so -0.2 becomes 0 and 1.5 becomes 1.
    const Case cases[] = {{1, 0.4f, 0.4f, false}, {1, -0.2f, 0, false}, {0, 1.5f, 1, false},
                          {0.2f, 0.4f, 0, true},  {1, 0.4f, 0.6f, true}};
    auto* img = control<eng::Image>("PlayerFilling");
    for (const Case& c : cases) {
        img->fillAmount = c.start;
        if (c.subtract) img->fillAmount -= c.write;
        else img->fillAmount = c.write;
        EXPECT_EQ(static_cast<float>(img->fillAmount), c.expect) << c.start << (c.subtract ? " - " : " <- ") << c.write;
    }
    img->color = {1, 1, 1, 0.3f};
    EXPECT_EQ(img->color.a, 0.3f);
}

TEST_F(Controls, ButtonClicksReachBindingsAndListenersWhileInteractable) {
    auto* b = control<eng::Button>("Play");
    b->onClick.bindings = {bind("Name", std::string("go"))};
    int first = 0, second = 0;
    // The id is kept so that this listener alone can be removed later; the second one stays to
    // show that the event still fires.
    auto id = b->onClick.addListener([&] { ++first; });
    b->onClick.addListener([&] { ++second; });

    click(b);
    EXPECT_EQ(recv->calls, Calls{"Name(go)"});
    EXPECT_EQ(first + second, 2);

    b->onClick.removeListener(id);
    click(b);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    b->interactable = false;
    click(b);
    // interactable is restored first, so that the disabled component alone accounts for the next
    // click being ignored.
    b->interactable = true;
    b->setEnabled(false);
    click(b);
    EXPECT_EQ(second, 2) << "neither a non-interactable nor a disabled button clicks";
    // The binding ran for the first two clicks, since removing a listener does not touch it, and
    // for neither of the last two.
    EXPECT_EQ(recv->calls.size(), 2u);
}

TEST_F(Controls, InputFieldEndsEditOnlyForThePlayer) {
    auto* f = control<eng::InputField>("name");
    f->onEndEdit.bindings = {bind("Name")};
    // Assigning text changes the field without ending an edit; submit is the call that stands for
    // the player.
    f->text = "set by code";
    EXPECT_TRUE(recv->calls.empty());
    // A lone space is neither trimmed nor taken as empty: it is stored and passed to the binding
    // as it is.
    f->submit(" ");
    EXPECT_EQ(f->text, " ");
    EXPECT_EQ(recv->calls, Calls{"Name( )"});
    f->interactable = false;
    f->submit("ignored");
    EXPECT_EQ(f->text, " ");
    EXPECT_EQ(recv->calls.size(), 1u);
}

// Bindings and values written in a scene file, and kept pointing inside a copy.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Receiver", "components": [ { "type": "UiReceiver" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Play", "components": [ { "type": "Button", "fields": { "onClick": [
        { "target": "Receiver", "op": "Count", "arg": 3 },
        { "target": "Canvas/Recv", "op": "Name", "arg": "go" } ] } } ] },
    { "name": "Volume", "components": [ { "type": "Slider", "fields": { "value": 0.5,
        "onValueChanged": [ { "target": "Receiver", "op": "Level" } ] } } ] },
    { "name": "Bar", "components": [ { "type": "Image", "fields": { "fillAmount": 2, "color": [1, 0, 0, 0.5] } } ] },
    { "name": "Recv", "components": [ { "type": "UiReceiver" } ] } ] } ] })";

TEST(ControlScenes, BindingsFromTheSceneFileAndInCopies) {
    test::TempDir dir;
    dir.write("ui.json", kScene);
    auto w = test::makeWorld();
    std::string error;
    ASSERT_TRUE(w->loadSceneFile(dir.file("ui.json"), &error)) << error;
    auto& pointers = w->service<eng::Pointers>();
    // recv lies outside the canvas and inner lies within it, so a copy of the canvas shows which
    // targets move along and which stay.
    auto* recv = w->find("Receiver")->getComponent<UiReceiver>();
    auto* canvas = w->find("Canvas");
    auto* inner = canvas->childByName("Recv")->getComponent<UiReceiver>();

    auto* bar = canvas->childByName("Bar")->getComponent<eng::Image>();
    // The file asks for 2, so values read from a scene are clamped as well.
    EXPECT_EQ(static_cast<float>(bar->fillAmount), 1.0f);
    EXPECT_EQ(bar->color, (eng::Color{1, 0, 0, 0.5f}));

    auto* slider = canvas->childByName("Volume")->getComponent<eng::Slider>();
    EXPECT_EQ(slider->value(), 0.5f);
    slider->setValue(0.75f);
    // The single entry also shows that loading the value 0.5 sent nothing to the binding.
    EXPECT_EQ(recv->calls, Calls{"Level(0.75)"});

    // Count is aimed at the outside Receiver and still reaches it from the copy, whereas the
    // target Canvas/Recv is redirected to the copy's own Recv. The original inner receiver
    // therefore has to stay empty.
    auto* copy = w->instantiate(*canvas);
    pointers.click(copy->childByName("Play"));
    w->frame(test::kDt);
    EXPECT_EQ(recv->calls, (Calls{"Level(0.75)", "Count(3)"})) << "a target outside the copy stays";
    EXPECT_TRUE(inner->calls.empty());
    EXPECT_EQ(copy->childByName("Recv")->getComponent<UiReceiver>()->calls, Calls{"Name(go)"});
}

TEST(ControlScenes, ABadBindingNamesItsPlace) {
    struct Case {
        const char* binding;
        const char* place;
    };
    // In order: no operation, a target that does not exist, a list as argument, and an unknown
    // key.
    const Case cases[] = {
        {R"({ "target": "Canvas" })", "onClick[0].op"},
        {R"({ "target": "Nowhere", "op": "Ping" })", "onClick[0].target"},
        {R"({ "target": "Canvas", "op": "Ping", "arg": [1] })", "onClick[0].arg"},
        {R"({ "target": "Canvas", "op": "Ping", "when": 1 })", "onClick[0].when"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        // The row's binding is the only entry in onClick, which is why each expected place has
        // index 0.
        dir.write("bad.json", std::string(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Button",
            "fields": { "onClick": [ )") + c.binding + "] } } ] } ] }");
        auto w = test::makeWorld();
        std::string error;
        EXPECT_FALSE(w->loadSceneFile(dir.file("bad.json"), &error)) << c.binding;
        EXPECT_NE(error.find(c.place), std::string::npos) << error;
    }
}

}  // namespace
