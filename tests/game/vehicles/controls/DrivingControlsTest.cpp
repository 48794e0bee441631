// The driving head-up display: steering layouts, gear lever, camera button,
// horn, the button aimed at the current vehicle, the camera-offset trigger
// and the hold button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/state/GameManager.h"
#include "game/vehicles/controls/HornPLay.h"
#include "game/vehicles/controls/cameractive.h"
#include "game/vehicles/controls/change.h"
#include "game/vehicles/controls/controlsawitch.h"
#include "game/vehicles/controls/grea.h"
#include "game/vehicles/controls/objref.h"
#include "game/vehicles/controls/pointerupdown.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;

// Base for the tests below. The script under test is wired to plain objects, and the current
// vehicle comes from carsno in the game manager, which a test sets directly.
struct Controls : test::GameWorld {
    eng::CarSettings& steering() { return w->service<eng::CarSettings>(); }
    void step(float seconds) { test::run(*w, seconds, kFrame); }
    // The names are the prefix plus the position in the list, so objects("car", 4) makes car0 to
    // car3 in index order.
    eng::RefList<eng::GameObject> objects(const std::string& prefix, int n) {
        eng::RefList<eng::GameObject> list;
        for (int k = 0; k < n; ++k) list.push_back(w->createObject(prefix + std::to_string(k)));
        return list;
    }
    static float scaleOf(const eng::Ref<eng::GameObject>& g) { return g->transform().localScale().x; }
};

// ------------------------------------------------------------ steering layouts

struct Layouts : Controls {
    game::controlsawitch* sw = nullptr;
    eng::RefList<eng::GameObject> c;

    void SetUp() override {
        Controls::SetUp();
        // Positions in this list carry the meaning: 0, 1 and 5 are the layouts shown one at a
        // time, 2 and 3 are scaled together, 4 is scaled against them, and 6 is the panel that
        // gets moved. Only layout 0 is left showing among the three at the start.
        c = objects("layout", 6);
        c.push_back(w->createObject("Panel"));
        c[6]->addComponent<eng::RectTransform>()->setAnchoredPosition({400, 300});
        c[1]->setActive(false);
        c[5]->setActive(false);
        sw = w->createObject("Switch")->addComponent<game::controlsawitch>();
        sw->controls = c;
    }
    eng::Vec2 panel() { return c[6]->getComponent<eng::RectTransform>()->anchoredPosition(); }
    // Gives the index of the layout on show, or -2 when none or several are active. No expected
    // index is -2, so two layouts showing at once fail the comparison.
    int shownLayout() {
        int shown = -1, count = 0;
        for (int k : {0, 1, 5})
            if (c[k]->activeSelf()) shown = k, ++count;
        return count == 1 ? shown : -2;
    }
};

TEST_F(Layouts, FirstShowTurnsBothSteeringFlagsOffAndPlacesThePanelTwice) {
    steering().steerWithWheel = true;
    steering().steerByTilt = true;
    // A marker value: the first show must leave it alone, although the layout buttons do write
    // this code.
    gm().i = 3;
    step(kFrame);
    EXPECT_FALSE(steering().steerWithWheel);
    EXPECT_FALSE(steering().steerByTilt);
    EXPECT_EQ(gm().i, 3) << "the first show writes no control-set code";
    EXPECT_EQ(panel(), eng::Vec2(-179, 50));
    // Moved away by hand so that the second placing can be seen. About 0.27 s after the start the
    // panel is still here, and at about 0.37 s it has been put back.
    c[6]->getComponent<eng::RectTransform>()->setAnchoredPosition({0, 0});
    step(0.25f);
    EXPECT_EQ(panel(), eng::Vec2(0, 0));
    step(0.1f);
    EXPECT_EQ(panel(), eng::Vec2(-179, 50)) << "wait, 0.3 s after the first show";
}

TEST_F(Layouts, ButtonsWheelTiltButtonsInTurn) {
    struct Press {
        const char* op;  // bound by name, as the layout buttons call it
        int code;
        int shown;  // the one layout object of 0, 1 and 5 that shows
        bool wheel, tilt;
        float buttons, wheelScale;  // scales of objects 2 and 3, and of 4
    };
    // The order of the rows matters. Title leaves the scales alone, so its row expects the 0 and 1
    // that street set just before; the last row checks the way back to the buttons.
    const Press presses[] = {
        {"leftr", 1, 0, false, false, 1, 0},
        {"street", 2, 5, true, false, 0, 1},
        {"Title", 3, 1, false, true, 0, 1},
        {"leftr", 1, 0, false, false, 1, 0},
    };
    step(kFrame);
    for (const Press& p : presses) {
        SCOPED_TRACE(p.op);
        // The call goes by method name, so renaming one of these methods breaks the button that
        // names it, and this test with it.
        sw->gameObject()->sendMessage(p.op);
        EXPECT_EQ(gm().i, p.code);
        EXPECT_EQ(shownLayout(), p.shown);
        EXPECT_EQ(steering().steerWithWheel, p.wheel);
        EXPECT_EQ(steering().steerByTilt, p.tilt);
        EXPECT_EQ(scaleOf(c[2]), p.buttons);
        EXPECT_EQ(scaleOf(c[3]), p.buttons);
        EXPECT_EQ(scaleOf(c[4]), p.wheelScale);
    }
}

// Going straight from the buttons to tilt, without the wheel in between, leaves the scales that
// leftr wrote. The steering flags exclude each other in any order: street turns tilt off again.
TEST_F(Layouts, TiltStraightAfterButtonsKeepsTheButtonsAndTheWheelAsTheyWere) {
    step(kFrame);
    sw->leftr();
    sw->Title();
    EXPECT_EQ(scaleOf(c[2]), 1.0f);
    EXPECT_EQ(scaleOf(c[3]), 1.0f);
    EXPECT_EQ(scaleOf(c[4]), 0.0f);
    sw->street();
    EXPECT_TRUE(steering().steerWithWheel);
    EXPECT_FALSE(steering().steerByTilt);
}

TEST_F(Layouts, EveryChoicePutsThePanelBackATenthOfASecondLater) {
    // Lets the second placing after the first show go by, at 0.3 s. Otherwise it could move the
    // panel in the middle of a case.
    step(0.5f);
    for (const char* op : {"leftr", "street", "Title"}) {
        SCOPED_TRACE(op);
        c[6]->getComponent<eng::RectTransform>()->setAnchoredPosition({10, 10});
        sw->gameObject()->sendMessage(op);
        // The two steps lie either side of the delay: after 0.08 s the panel must not have moved,
        // and after 0.12 s it must be back.
        step(0.08f);
        EXPECT_EQ(panel(), eng::Vec2(10, 10));
        step(0.04f);
        EXPECT_EQ(panel(), eng::Vec2(-179, 50));
    }
}

TEST_F(Layouts, MissingLayoutObjectsAreSkipped) {
    // With an empty list there is nothing to show, scale or move, but the control-set code and the
    // steering flags are still written. The values checked at the end are those of Title, the last
    // call.
    sw->controls = {};
    step(0.5f);
    sw->leftr();
    sw->street();
    sw->Title();
    step(0.2f);
    EXPECT_EQ(gm().i, 3);
    EXPECT_TRUE(steering().steerByTilt);
}

// ------------------------------------------------------------ gear lever

struct Gear : Controls {
    game::grea* gear = nullptr;
    eng::RefList<eng::GameObject> cars;
    eng::RefList<eng::GameObject> c;
    eng::Scrollbar* lever = nullptr;

    // Two markers and the lever share one list, with the lever at index 2. The cars are a separate
    // list indexed by carsno, set to 1 here so that a script using the first car by mistake would
    // be noticed.
    void SetUp() override {
        Controls::SetUp();
        cars = objects("car", 4);
        for (auto& car : cars) car->addComponent<eng::CarController>();
        c = objects("marker", 2);
        c.push_back(w->createObject("Lever"));
        lever = c[2]->addComponent<eng::Scrollbar>();
        gear = w->createObject("Gear")->addComponent<game::grea>();
        gear->cars = cars;
        gear->controls = c;
        gm().carsno = 1;
    }
    eng::CarController& car(int k) { return *cars[k]->getComponent<eng::CarController>(); }
};

TEST_F(Gear, FirstShowPutsTheLeverInTheMiddle) {
    // Differs from the middle, so 0.5 can only come from the script.
    lever->setValue(0.9f);
    step(kFrame);
    EXPECT_FLOAT_EQ(lever->value(), 0.5f);
}

TEST_F(Gear, TheLeverBands) {
    struct Case {
        float value;
        int gear;          // -1: Gera kept
        int input;         // 1 on, 0 off, -1 kept
        float m0, m1;      // marker scales (-1: kept)
    };
    // Up to 0.35 selects gear 1, from there to 0.7 gear 0, and 0.75 upwards gear 2. Between the
    // last two lies a gap: 0.72 writes nothing at all. Gear 0 switches the car's input off but
    // leaves both marker scales as they were.
    const Case cases[] = {
        {0.0f, 1, 1, 0.0f, 1.25f},   {0.2f, 1, 1, 0.0f, 1.25f},  {0.35f, 1, 1, 0.0f, 1.25f},
        {0.36f, 0, 0, -1, -1},       {0.5f, 0, 0, -1, -1},       {0.7f, 0, 0, -1, -1},
        {0.72f, -1, -1, -1, -1},     {0.75f, 2, 1, 1.25f, 0.0f}, {1.0f, 2, 1, 1.25f, 0.0f},
    };
    // The first frame sets the lever to 0.5, so it has to pass before the cases write their own
    // values.
    step(kFrame);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        // Each value is tried with the input off and on beforehand; only then does "kept" differ
        // from "set to on" or "set to off".
        for (int start : {0, 1}) {
            // Neither a gear of 7 nor a scale of 3 is written by any band, so finding them
            // afterwards means the field was left alone.
            gm().Gera = 7;
            car(1).inputEnabled = start == 1;
            c[0]->transform().setLocalScale({3, 3, 3});
            c[1]->transform().setLocalScale({3, 3, 3});
            lever->setValue(k.value);
            gear->down();
            EXPECT_EQ(gm().Gera, k.gear < 0 ? 7 : k.gear);
            EXPECT_EQ(car(1).inputEnabled, k.input < 0 ? start == 1 : k.input == 1);
            EXPECT_EQ(scaleOf(c[0]), k.m0 < 0 ? 3.0f : k.m0);
            EXPECT_EQ(scaleOf(c[1]), k.m1 < 0 ? 3.0f : k.m1);
            for (int other : {0, 2, 3}) EXPECT_EQ(car(other).inputEnabled, true) << "only the current car";
        }
    }
}

// Gear 0 must not be a dead end: the same car gets its input back as soon as the lever reaches
// another gear.
TEST_F(Gear, NeutralStopsTheCarAndLowDrivesItAgain) {
    step(kFrame);
    lever->setValue(0.5f);
    gear->down();
    EXPECT_EQ(gm().Gera, 0);
    EXPECT_FALSE(car(1).inputEnabled);
    lever->setValue(0.2f);
    gear->down();
    EXPECT_EQ(gm().Gera, 1);
    EXPECT_TRUE(car(1).inputEnabled);
}

TEST_F(Gear, OnFootTheBandsStillRunButNoCarIsTouched) {
    step(kFrame);
    // The two values just outside the vehicle indices 0 to 3. The gear number is still written,
    // while the four cars keep their input on.
    for (int index : {-1, 4}) {
        gm().carsno = index;
        lever->setValue(0.5f);
        gear->down();
        EXPECT_EQ(gm().Gera, 0);
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(car(k).inputEnabled);
    }
}

TEST_F(Gear, AShortCarListAndMissingLeverAreSkipped) {
    // The list has one entry but the current index is 1, so the car is skipped and the gear is set
    // all the same. Without the lever there is no value to read, and the gear stays at the 5
    // written below.
    gear->cars = {cars[0]};
    step(kFrame);
    lever->setValue(0.1f);
    gear->down();  // vehicle index 1 is past the list's end
    EXPECT_EQ(gm().Gera, 1);
    gear->controls = {};
    gm().Gera = 5;
    gear->down();
    EXPECT_EQ(gm().Gera, 5);
}

// ------------------------------------------------------------ camera button

struct CameraButton : Controls {
    game::cameractive* button = nullptr;
    eng::RefList<eng::GameObject> cams;
    eng::CarCamera* follow = nullptr;

    void SetUp() override {
        Controls::SetUp();
        cams = objects("cam", 5);
        follow = w->createObject("PackageCam")->addComponent<eng::CarCamera>();
        // Matches the button's starting state 0, in which entry 0 is the one showing.
        for (int k = 1; k < 5; ++k) cams[k]->setActive(false);
        button = w->createObject("CamBtn")->addComponent<game::cameractive>();
        button->cam = cams;
        step(kFrame);
    }
    // The entries of `cam` that are active, as a string of indices.
    std::string active() {
        std::string s;
        for (int k = 0; k < 5; ++k)
            if (cams[k]->activeSelf()) s += std::to_string(k);
        return s;
    }
};

TEST_F(CameraButton, PressesByVehicleIndex) {
    struct Press {
        std::string active;  // cam entries active after the press
        bool viewChanged;
        int state;
    };
    struct Case {
        int vehicle;
        std::vector<Press> presses;
    };
    // Vehicles 0 and 1 go through three states. The first press changes the package camera's view,
    // the second swaps entry 0 for entry 1 or 2, and the third returns to entry 0 and changes the
    // view again. Vehicles 2 and 3 only alternate between entries 0 and 1 and leave the view
    // alone.
    const Case cases[] = {
        {0, {{"0", true, 1}, {"1", false, 2}, {"0", true, 0}, {"0", true, 1}}},
        {1, {{"0", true, 1}, {"2", false, 2}, {"0", true, 0}}},
        {2, {{"1", false, 1}, {"0", false, 0}, {"1", false, 1}, {"0", false, 0}}},
        {3, {{"1", false, 1}, {"0", false, 0}, {"1", false, 1}, {"0", false, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.vehicle);
        gm().carsno = k.vehicle;
        // The state belongs to the button, not to the vehicle, so each case has to start again
        // from 0.
        button->i = 0;
        for (std::size_t n = 0; n < k.presses.size(); ++n) {
            SCOPED_TRACE(n);
            // The view is compared with the one before the press, so the test does not depend on
            // how many views there are or which comes first.
            const int view = follow->view();
            button->camer();
            EXPECT_EQ(active(), k.presses[n].active);
            EXPECT_EQ(follow->view() != view, k.presses[n].viewChanged);
            EXPECT_EQ(button->i, k.presses[n].state);
        }
        // Puts the objects back as SetUp left them, since a case can end with another entry
        // showing.
        cams[0]->setActive(true);
        for (int c = 1; c < 5; ++c) cams[c]->setActive(false);
    }
}

// On their own, vehicles 2 and 3 move between states 0 and 1. State 2 is reached here by pressing
// twice as vehicle 0 and then changing the vehicle, as a player switching vehicles would.
TEST_F(CameraButton, IndicesTwoAndThreeReachTheirThirdColumnOnlyFromAStateLeftByAnother) {
    for (const auto& [index, entry] : {std::pair{2, 3}, std::pair{3, 4}}) {
        SCOPED_TRACE(index);
        button->i = 0;
        gm().carsno = 0;
        button->camer();
        button->camer();  // state 2: entry 0 off, entry 1 on
        // Switched on by hand, so that the press turning it off can be seen.
        cams[entry]->setActive(true);
        gm().carsno = index;
        const int view = follow->view();
        button->camer();
        EXPECT_NE(follow->view(), view);
        EXPECT_FALSE(cams[entry]->activeSelf());
        EXPECT_TRUE(cams[0]->activeSelf());
        EXPECT_TRUE(cams[1]->activeSelf()) << "entry 1 stays as index 0 left it";
        EXPECT_EQ(button->i, 0);
        // Clears what vehicle 0 left on, so the second pair starts with entry 0 alone.
        cams[1]->setActive(false);
    }
}

TEST_F(CameraButton, OnFootNothingHappens) {
    // Both values lie outside the vehicle indices 0 to 3. The press must not even advance the
    // state, or the next vehicle would start in the wrong one.
    for (int index : {-1, 4}) {
        gm().carsno = index;
        const int view = follow->view();
        button->camer();
        EXPECT_EQ(button->i, 0);
        EXPECT_EQ(follow->view(), view);
        EXPECT_EQ(active(), "0");
    }
}

TEST_F(CameraButton, WithoutThePackageCameraOnlyTheObjectsSwitch) {
    // The view change is skipped once the package camera is gone, but the state still advances:
    // the first press gives 1, and the second gives 2 with entry 1 showing.
    w->destroy(follow->gameObject());
    step(kFrame);
    gm().carsno = 0;
    button->camer();
    button->camer();
    EXPECT_EQ(active(), "1");
    EXPECT_EQ(button->i, 2);
}

// ------------------------------------------------------------ horn, button target

TEST_F(Controls, TheHornOfTheCurrentVehicle) {
    auto horns = objects("horn", 2);
    for (auto& h : horns) {
        auto* s = h->addComponent<eng::AudioSource>();
        // A horn that started by itself would look the same as one started by the button.
        s->playOnAwake = false;
        s->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"horn", 1.0f, {}});
    }
    auto* horn = w->createObject("HornBtn")->addComponent<game::HornPLay>();
    horn->vehicles = horns;
    step(kFrame);
    struct Case {
        int vehicle;
        int plays;  // entry of `vehicles`, -1 none
    };
    // Vehicle 1 has its own horn, while 0, 2 and 3 share entry 0. The values outside 0 to 3 play
    // nothing.
    for (const Case k : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{-1, -1}, Case{4, -1}}) {
        SCOPED_TRACE(k.vehicle);
        for (auto& h : horns) h->getComponent<eng::AudioSource>()->stop();
        gm().carsno = k.vehicle;
        horn->SoundPLay();
        // No entry equals -1, so in those cases both horns must be silent.
        for (int e = 0; e < 2; ++e) EXPECT_EQ(horns[e]->getComponent<eng::AudioSource>()->isPlaying(), e == k.plays);
    }
    horn->vehicles = {};
    gm().carsno = 1;
    horn->SoundPLay();  // skipped
}

TEST_F(Controls, TheButtonTargetFollowsTheVehicleIndexOnce) {
    auto players = objects("player", 4);
    eng::GameObject* preset = w->createObject("Preset");
    // The indices 0 to 3 and one value either side. Each gets a new button, because the target is
    // chosen only once in a button's life.
    for (int index : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(index);
        gm().carsno = index;
        eng::GameObject* g = w->createObject("Btn");
        auto* button = g->addComponent<eng::SpriteButton>();
        button->targetObject = preset;
        g->addComponent<game::objref>()->players = players;
        step(kFrame);
        const bool known = index >= 0 && index <= 3;
        // The list is read only for a known index; at() would throw for -1 and 4.
        EXPECT_EQ(button->targetObject.get(), known ? players.at(index) : preset);
        // Changing the vehicle afterwards must have no effect. A script that kept following the
        // index would now aim at player 0.
        gm().carsno = 0;
        step(kFrame);
        EXPECT_EQ(button->targetObject.get(), known ? players.at(index) : preset) << "only when first active";
    }
    // A list without the current vehicle leaves the scene's target alone.
    gm().carsno = 3;
    eng::GameObject* g = w->createObject("ShortListBtn");
    auto* button = g->addComponent<eng::SpriteButton>();
    button->targetObject = preset;
    // Two entries while the current vehicle is 3, so the lookup would run past the end of the
    // list.
    g->addComponent<game::objref>()->players = objects("few", 2);
    step(kFrame);
    EXPECT_EQ(button->targetObject.get(), preset);
}

// ------------------------------------------------------------ camera offset, hold button

TEST_F(Controls, TheOffsetTriggerMovesItsCameraForAColliderTaggedChange) {
    eng::GameObject* ground = w->createObject("Ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<eng::BoxCollider>()->size = {100, 1, 100};
    eng::GameObject* cam = w->createObject("Cam");
    cam->transform().setLocalPosition({1, 1, 1});
    eng::GameObject* zone = w->createObject("Zone");
    // With its size of 10 by 4 by 2, the zone reaches from z = 9 to z = 11 and from x = -5 to x =
    // 5. Cars created at z = 0 are therefore outside until they are moved.
    zone->transform().setPosition({0, 1, 10});
    auto* box = zone->addComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {10, 4, 2};
    zone->addComponent<game::change>()->cam1 = cam;

    // Makes a kinematic car without gravity, which stays where the test puts it. The x value keeps
    // the two cars apart, so they do not touch inside the zone.
    auto drop = [&](const char* tag, float x) {
        eng::GameObject* car = w->createObject("Car");
        car->setTag(tag);
        car->transform().setPosition({x, 1, 0});
        car->addComponent<eng::BoxCollider>();
        car->addComponent<eng::Rigidbody>()->useGravity = false;
        car->getComponent<eng::Rigidbody>()->isKinematic = true;
        return car;
    };
    eng::GameObject* other = drop("Player", -2);
    // Time passes with the car outside first, so that the move below counts as entering the zone.
    step(0.1f);
    other->transform().setPosition({-2, 1, 10});
    step(0.1f);
    EXPECT_EQ(cam->transform().localPosition(), eng::Vec3(1, 1, 1));
    eng::GameObject* car = drop("change", 2);
    step(0.1f);
    car->transform().setPosition({2, 1, 10});
    step(0.1f);
    // The new local position replaces the old one; it is not added to the (1, 1, 1) the camera
    // had.
    EXPECT_EQ(cam->transform().localPosition(), eng::Vec3(0, 2.25f, -5.25f));
}

TEST_F(Controls, TheHoldButtonSetsAndClearsUp) {
    auto* hold = w->createObject("Lift")->addComponent<game::pointerupdown>();
    hold->down();
    EXPECT_TRUE(gm().up);
    // A second press without a release changes nothing, and one release is then enough to clear
    // it: this is a flag, not a count of presses.
    hold->down();
    EXPECT_TRUE(gm().up);
    hold->up();
    EXPECT_FALSE(gm().up);
}

}  // namespace
