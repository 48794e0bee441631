/*
 * Exercises a car that switches between land and water parts, earns dollars at reward points and
 * turns a propeller with its speed. The fixture wires the car, its eight parts, four wakes and
 * propeller while the car is off, then switches it on. Tests steer it in two ways: by laying
 * tagged trigger boxes over it, or by writing the flags of the shared game manager and the body's
 * velocity directly. After a frame or more they read back active objects, flags, saved dollars and
 * the log.
 */
#include <cmath>
#include <optional>

#include "StuntFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/packages/vehicles/CarController.h"
#include "game/vehicles/stunts/floatingcar.h"
#include "game/vehicles/stunts/yroatation.h"

namespace {

// The amphibious car (the car package's controller, eight parts, four wakes)
// with its propeller; it floats in place unless a test gives it a speed.
struct Amphibious : stunt_test::Stunts {
    eng::GameObject* car = nullptr;
    game::floatingcar* fc = nullptr;
    eng::GameObject* propeller = nullptr;
    eng::RefList<eng::GameObject> wakes;

    void SetUp() override {
        Stunts::SetUp();
        // The three flags start true so that the first test can tell they were cleared while the
        // car was set up; from a freshly reset manager a false would prove less.
        gm().water = true;
        gm().forwrad = true;
        gm().backward = true;
        car = vehicle("AmphiCar", {0, 0, 0});
        // The car stays off until its components are added and their lists filled, so whatever
        // they do when it is switched on finds the parts and wakes in place.
        car->setActive(false);
        car->addComponent<eng::CarController>();
        fc = car->addComponent<game::floatingcar>();
        // Order matters: parts 0 to 3 are the set shown in water and parts 4 to 7 the set shown on
        // land, which is how partsOn() tells them apart.
        for (int k = 0; k < 8; ++k) fc->cartryes.push_back(w->createObject("Part" + std::to_string(k), car));
        for (int k = 0; k < 4; ++k) wakes.push_back(w->createObject("Wake" + std::to_string(k), car));
        fc->particles = wakes;
        propeller = w->createObject("Propeller", car);
        auto* y = propeller->addComponent<game::yroatation>();
        y->player = car;
        y->particles = wakes;
        car->setActive(true);
    }
    eng::CarController& controller() { return *car->getComponent<eng::CarController>(); }
    // Gives the car exactly this speed as the package reports it (km/h).
    void setSpeed(float kmh) {
        // Dividing by 3.6 gives m/s, but the float may read back slightly off. The loop moves it
        // one representable value at a time, up when the reading is low and down when it is high,
        // until the reading matches exactly. The cases at 2.5 need this, since a reading a hair
        // lower would hide the wake.
        float v = kmh / 3.6f;
        for (int k = 0; k < 64; ++k) {
            body(car).setVelocity({0, 0, v});
            const float s = controller().speed();
            if (s == kmh) return;
            v = std::nextafter(v, s < kmh ? 1e9f : -1e9f);
        }
        FAIL() << "no velocity reads " << kmh;
    }
    // Counts the active objects among the four from this index: 0 for the water set, 4 for the
    // land set.
    int partsOn(int from) const {
        int n = 0;
        for (int k = from; k < from + 4; ++k) n += fc->cartryes.at(k)->activeSelf() ? 1 : 0;
        return n;
    }
    int wakesOn() const {
        int n = 0;
        for (const auto& g : wakes) n += g->activeSelf() ? 1 : 0;
        return n;
    }
    void setWakes(bool on) {
        for (const auto& g : wakes) g->setActive(on);
    }
    eng::GameObject* rewardPoint(const std::string& name, eng::Vec3 at) {
        eng::GameObject* p = zone(name, "point", at, {2, 2, 2});
        p->addComponent<eng::AudioSource>()->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"coin", 1.0f, {}});
        return p;
    }
    // The default of -1 tells a key that was never written from a balance of 0.
    int dollars() const { return w->prefs().getInt("Dollars", -1); }
};

TEST_F(Amphibious, StartsOnLandWithTheWaterDriveIdle) {
    EXPECT_FALSE(gm().water);
    EXPECT_FALSE(gm().forwrad);
    EXPECT_FALSE(gm().backward);
}

TEST_F(Amphibious, WaterAndLandPartsFollowTheTriggers) {
    eng::GameObject* lake = zone("Lake", "water", {0, 0, 0}, {20, 6, 20});
    frame();
    EXPECT_TRUE(gm().water);
    EXPECT_EQ(partsOn(0), 4);
    EXPECT_EQ(partsOn(4), 0);
    step(0.2f);  // staying in the water keeps it there
    EXPECT_TRUE(gm().water);
    // The lake goes before the beach appears, so the car is not inside both triggers when land
    // mode is checked.
    w->destroy(lake);
    eng::GameObject* beach = zone("Beach", "Untagged", {0, 0, 0}, {20, 6, 20});
    frame();
    EXPECT_FALSE(gm().water);
    EXPECT_EQ(partsOn(0), 0);
    EXPECT_EQ(partsOn(4), 4);
    // Every step spent in a water trigger puts it back in water mode, any other in land mode.
    w->destroy(beach);
    zone("Lake2", "water", {0, 0, 0}, {20, 6, 20});
    zone("Pier", "Untagged", {0, 0, 0}, {20, 6, 20});
    frame();
    frame();
    EXPECT_EQ(partsOn(0) + partsOn(4), 4);  // one set at a time, whichever step came last
}

TEST_F(Amphibious, RewardPointsPayOnceASecond) {
    eng::GameObject* first = rewardPoint("Point1", {0, 0, 0});
    frame();
    EXPECT_EQ(dollars(), 25);  // a missing key counts as 0
    EXPECT_TRUE(first->getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_TRUE(logged("hhh"));
    EXPECT_TRUE(fc->check);

    zone("Lake", "water", {0, 0, 0}, {20, 6, 20});
    eng::GameObject* second = rewardPoint("Point2", {0, 0, 0});
    frame();
    EXPECT_EQ(dollars(), 25);  // within the second: nothing paid
    EXPECT_FALSE(second->getComponent<eng::AudioSource>()->isPlaying());

    // Fifty more steps outlast the second since the payment, so check drops and the next point can
    // pay: 25 + 25 = 50.
    step(1.0f);
    EXPECT_FALSE(fc->check);
    rewardPoint("Point3", {0, 0, 0});
    frame();
    EXPECT_EQ(dollars(), 50);
}

TEST_F(Amphibious, ASecondPointWithinTheSecondSwitchesToLandForThatMoment) {
    // Both flags are set by hand: check stands for a payment made within the last second, and
    // water starts true so that the switch to land shows.
    gm().water = true;
    fc->check = true;
    rewardPoint("Point", {0, 0, 0});
    frame();
    EXPECT_FALSE(gm().water);
    EXPECT_EQ(partsOn(4), 4);
    EXPECT_EQ(dollars(), -1);
}

TEST_F(Amphibious, TheWaterDriveButtons) {
    fc->forwaddown();
    EXPECT_TRUE(gm().forwrad);
    EXPECT_FALSE(gm().backward);
    fc->forwadup();
    // Releasing the button keeps the direction; it is pressing back that clears the forward flag.
    EXPECT_TRUE(gm().forwrad);
    fc->backdown();
    EXPECT_FALSE(gm().forwrad);
    EXPECT_TRUE(gm().backward);
}

// The propeller and the wake by speed, direction and water, one frame each.
TEST_F(Amphibious, ThePropellerTurnsWithTheSpeedWhileInWater) {
    struct Case {
        float kmh;
        bool forward, backward, water;
        float turn;                // degrees about its local x this frame
        std::optional<bool> wake;  // shown, hidden, or left as it was
    };
    // With both directions set, forward wins; with neither, nothing turns and the wake is left
    // alone. The speed limit has three outcomes: 3.0 turns and shows the wake, 2.0 hides it, and
    // exactly 2.5 does neither.
    const Case cases[] = {
        {3.0f, true, false, true, 3.0f, true},     {3.0f, false, true, true, -3.0f, true},
        {3.0f, true, true, true, 3.0f, true},      {3.0f, false, false, true, 0.0f, std::nullopt},
        {2.0f, true, false, true, 0.0f, false},    {2.5f, true, false, true, 0.0f, std::nullopt},
        {3.0f, true, false, false, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h fwd " << c.forward << " back " << c.backward << " water "
                                        << c.water);
        // Running each case from both wake states separates a wake that was left alone from one
        // that was switched to the same value.
        for (bool wakeBefore : {false, true}) {
            // The car's own check runs first and hides the wake out of water or below 2.5.
            fc->setEnabled(false);
            propeller->transform().setLocalEulerAngles({0, 0, 0});
            gm().forwrad = c.forward;
            gm().backward = c.backward;
            gm().water = c.water;
            setWakes(wakeBefore);
            setSpeed(c.kmh);
            // The frame has zero length, yet 3 km/h still turns the propeller 3 degrees: the turn
            // is per frame and not scaled by time.
            w->frame(0.0f);
            EXPECT_NEAR(propeller->transform().localEulerAngles().x, c.turn, 1e-3f);
            EXPECT_EQ(wakesOn(), (c.wake ? *c.wake : wakeBefore) ? 4 : 0) << "wake before " << wakeBefore;
        }
    }
}

TEST_F(Amphibious, TheCarHidesTheWakeOnLandOrBelowTheWakeSpeed) {
    struct Case {
        float kmh;
        bool water, wakeStays;
    };
    for (Case c : {Case{2.5f, true, true}, Case{2.4f, true, false}, Case{10.0f, false, false}, Case{10.0f, true, true}}) {
        SCOPED_TRACE(c.kmh);
        // With the propeller off, its script cannot switch the wakes, so the result comes from the
        // car's own check. That check keeps the wake at exactly 2.5 and hides it at 2.4.
        propeller->setActive(false);
        gm().water = c.water;
        setWakes(true);
        setSpeed(c.kmh);
        w->frame(0.0f);
        EXPECT_EQ(wakesOn(), c.wakeStays ? 4 : 0);
    }
}

TEST_F(Amphibious, WithoutItsPartsOrThePackageItStillRuns) {
    // This car has no parts, wakes or controller, and stands 30 m from the fixture's car, so the
    // 25 dollars below can only come from it.
    eng::GameObject* bare = vehicle("Bare", {30, 0, 0});
    auto* b = bare->addComponent<game::floatingcar>();
    eng::GameObject* prop = w->createObject("Prop");
    prop->addComponent<game::yroatation>();
    zone("Lake", "water", {30, 0, 0});
    rewardPoint("Point", {30, 0, 0});
    step(0.1f);
    b->forwaddown();
    step(0.1f);
    EXPECT_EQ(dollars(), 25);
}

}  // namespace
