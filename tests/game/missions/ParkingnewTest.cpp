// The bus route's stop flow: the hold bar, traffic-car stops, the stop, the
// stage fade and the special stages of levels 1, 6, 10, 13 and 16.
#include <gtest/gtest.h>

#include "ParkingFixture.h"
#include "engine/audio/Audio.h"
#include "engine/tween/TweenService.h"

namespace {

using parking_test::ParkingWorld;
using levelflow_test::kStep;

// Drives a `Parkingnew` bus through its stops and checks what each level and stage does
// afterwards. A test builds the route at a level and count, then brings a stop or a traffic
// collider to the bus and steps frames until `first` is set. From there come the halt, a wait that
// depends on the level, and either a win dialog or a fade that moves `count` on and frees the bus.
// The bus and `gm()` share this state, so table tests mostly tear the world down between cases.
// `fadeAlphas` has to follow `park`, because it steps through the wait and the fade itself.
eng::SpriteButton& pauseButton(eng::World& w) { return *w.find("PauseBtn")->getComponent<eng::SpriteButton>(); }

TEST_F(ParkingWorld, HoldBarFullAfterTwoAndAHalfSeconds) {
    build(2);
    // Held through a `Ref` so that the test can see the trigger's destruction; a plain pointer
    // could not be tested after it.
    const eng::Ref<eng::GameObject> stop = parkingStop();
    const float t = until([&] { return bus->first; });
    // 1 / 0.4 per second is 2.5 s, with about three frames of tolerance.
    EXPECT_NEAR(t, 2.5f, 0.05f);
    step(kStep);
    EXPECT_FALSE(stop);  // the stop's trigger is gone
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(bus->parking);
    EXPECT_FLOAT_EQ(gm().parkingbar, 0.0f);
    EXPECT_FLOAT_EQ(widthOf(bus->fillingbar), 0.0f);
    EXPECT_FALSE(bus->bar->activeSelf());
    // The stop itself: controls, head-up display, countdown and sound off.
    EXPECT_TRUE(controlsHidden());
    EXPECT_FALSE(hudOn());
    EXPECT_FALSE(gm().b_IsTimeEnable);
    EXPECT_TRUE(w->service<eng::Audio>().listenerPaused());
}

TEST_F(ParkingWorld, LeavingEarlyEmptiesTheBarAndFreesThePause) {
    build(2);
    eng::GameObject* stop = parkingStop();
    step(2.0f);
    EXPECT_TRUE(bus->parking);
    EXPECT_TRUE(bus->bar->activeSelf());
    EXPECT_FALSE(pauseButton(*w).enabled());  // no pausing while it fills
    EXPECT_NEAR(gm().parkingbar, 0.8f, 0.03f);

    // The trigger is moved away rather than the bus, which leaves the bus where it was for the
    // second visit.
    stop->transform().setPosition({500.0f, 0.0f, 0.0f});
    step(0.1f);
    EXPECT_FALSE(bus->parking);
    EXPECT_FLOAT_EQ(gm().parkingbar, 0.0f);
    EXPECT_FLOAT_EQ(widthOf(bus->fillingbar), 0.0f);
    EXPECT_FALSE(bus->bar->activeSelf());
    EXPECT_TRUE(pauseButton(*w).enabled());
    EXPECT_FALSE(bus->first);

    stop->transform().setPosition(body->transform().position());
    step(1.0f);
    // 1 s at 0.4 per second; a bar that had kept its 0.8 would be full by now.
    EXPECT_NEAR(gm().parkingbar, 0.4f, 0.03f);  // from 0 again
}

struct TrafficCase {
    const char* collider;
    int pausedFrom, pausedTo;  // drops whose tweens stop (from > to: none)
};

TEST_F(ParkingWorld, TrafficCarStopsTheCarAndItsSidesTweens) {
    // "Car2" stops drops 0 to 3 and "Car1" drops 4 to 7. The range 1 to 0 of "Van" is empty, so
    // its touch halts the bus and the car but leaves all eight tweens running.
    const TrafficCase cases[] = {{"Car2", 0, 3}, {"Car1", 4, 7}, {"Van", 1, 0}};
    for (const TrafficCase& c : cases) {
        SCOPED_TRACE(c.collider);
        // Each case needs an untouched world, as the bus is left halted with `first` set by the
        // case before.
        TearDown();
        SetUp();
        build(2);
        for (int k = 0; k < 8; ++k) {
            bus->drops[k]->setActive(true);
            // A 50 s tween is sure to be still running when it is looked up, so only a pause can
            // tell the drops apart.
            eng::moveTo(*bus->drops[k], {{"x", 100.0f}, {"time", 50.0f}});
        }
        eng::GameObject* car = trafficCar("Traffic", c.collider, body->transform().position());
        const float t = until([&] { return bus->first; }, 1.0f);
        ASSERT_GE(t, 0.0f);
        EXPECT_TRUE(frozen());
        EXPECT_TRUE(car->getComponent<eng::PathMover>()->isPaused());
        // `obj` holds the car itself, the object that carries the mover.
        EXPECT_EQ(bus->obj.get(), car);
        for (int k = 0; k < 8; ++k) {
            const eng::Tween* tw = eng::findTween(*bus->drops[k], eng::TweenKind::move);
            ASSERT_NE(tw, nullptr);
            EXPECT_EQ(tw->paused(), k >= c.pausedFrom && k <= c.pausedTo) << "drops " << k;
        }
        EXPECT_FALSE(bus->bar->activeSelf());
        // The stop comes 1 s after the touch.
        step(0.9f);
        EXPECT_TRUE(gm().b_IsTimeEnable);
        // Touched again while the stop is handled: ignored.
        eng::GameObject* other = trafficCar("Traffic2", "Car1", body->transform().position());
        step(0.2f);
        EXPECT_FALSE(gm().b_IsTimeEnable);
        EXPECT_TRUE(bus->cam[1]->activeSelf());  // level 2's first cut-scene
        // A second car arriving while `first` is set is neither paused nor remembered in `obj`.
        EXPECT_FALSE(other->getComponent<eng::PathMover>()->isPaused());
        EXPECT_EQ(bus->obj.get(), car);
    }
}

// Kept as the route always had it: the traffic car takes the stop, the bar
// goes on filling, and its filling up later starts no second stop.
TEST_F(ParkingWorld, TrafficCarTouchedWhileTheBarFillsTakesTheStop) {
    build(2);
    const eng::Ref<eng::GameObject> stop = parkingStop();
    step(1.0f);
    ASSERT_TRUE(bus->parking);
    eng::GameObject* car = trafficCar("Traffic", "Car2", body->transform().position());
    step(2.0f);
    EXPECT_TRUE(bus->first);
    EXPECT_EQ(bus->obj.get(), stop.get());  // the stop's trigger, remembered on every step inside
    EXPECT_TRUE(car->getComponent<eng::PathMover>()->isPaused());
    EXPECT_TRUE(stop);
    // Three seconds inside give about 1.2, past full, and the bar was not emptied because the
    // touch had already claimed the stop.
    EXPECT_GT(gm().parkingbar, 1.0f);
    EXPECT_TRUE(bus->cam[1]->activeSelf());
    // One stop is in progress and its fade has not moved the stage on; a second stop must not have
    // been started by the full bar.
    EXPECT_EQ(gm().count, 1);
}

TEST_F(ParkingWorld, TrafficColliderWithoutParentOrMoverIsSkipped) {
    build(2);
    thing("Enemy", "Enemy").isTrigger = true;  // no parent at all
    w->find("Enemy")->transform().setPosition(body->transform().position());
    EXPECT_GE(until([&] { return bus->first; }, 1.0f), 0.0f);
    // With no parent there is no car to remember, but the halt and the delayed stop still happen
    // as for a complete traffic car.
    EXPECT_FALSE(bus->obj);
    step(1.1f);
    EXPECT_FALSE(gm().b_IsTimeEnable);
}

TEST_F(ParkingWorld, LevelOneWinsOneSecondAfterAFullBarWithoutFade) {
    build(1);
    ASSERT_TRUE(park());
    // The win is recorded as soon as the bar is full; only the dialog waits for the second.
    EXPECT_TRUE(gm().gamewin);
    step(0.9f);
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(0.2f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_FALSE(bus->fadeImg->activeSelf());
    EXPECT_FLOAT_EQ(bus->tranparancy, 0.0f);
    EXPECT_TRUE(frozen());
}

TEST_F(ParkingWorld, LaterFadesPassAtTheirFirstStep) {
    build(14);
    // The first fade to end while this is false puts the two fade values back to 0 and 1 and sets
    // it to true. Later fades find it true and leave the values where they stopped.
    gm().FadeProcess = false;
    // Darkening adds 0.4 until it passes 1, lightening takes 0.4 from a second value until it
    // falls below 0. The third fade starts from the leftovers of the second, 1.2 and -0.2, so one
    // step each way gives 1.6 and -0.6 and ends it.
    const std::vector<std::vector<float>> want = {
        {0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f},
        {0.4f, 0.8f, 1.2f, 0.6f, 0.2f, -0.2f},  // put back by the first
        {1.6f, -0.6f},                          // from where the second left them
    };
    for (std::size_t f = 0; f < want.size(); ++f) {
        SCOPED_TRACE(f);
        const int before = gm().count;
        ASSERT_TRUE(park());
        const std::vector<float> seen = fadeAlphas();
        ASSERT_EQ(seen.size(), want[f].size());
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], want[f][k], 1e-5f);
        EXPECT_FALSE(bus->fadeImg->activeSelf());
        // Each completed stop moves the stage by one, and the bus is free again for the next
        // `park`.
        EXPECT_EQ(gm().count, before + 1);
        EXPECT_FALSE(bus->first);
        EXPECT_FALSE(frozen());
        EXPECT_TRUE(gm().FadeProcess);
    }
}

// The lightening half called on its own ends the fade as the whole fade does:
// the image goes, the values are put back for a first fade, and the hand-over
// of level 6 and the removal of level 10's old vehicle follow it.
TEST_F(ParkingWorld, FadeInAloneLightensAndEndsTheFade) {
    struct Case {
        int level, count;
        bool busStays;
        int countAfter;
    };
    // Level 2 keeps its bus and count. Level 6 hands over, which turns 3 into 5 and switches the
    // bus off. Level 10 at count 4 removes the bus and leaves the count.
    for (const Case c : {Case{2, 2, true, 2}, Case{6, 3, false, 5}, Case{10, 4, false, 4}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        build(c.level, c.count);
        gm().FadeProcess = false;
        // 1.2 is where the darkening half ends, so `fadeIn` starts from the state a whole fade
        // would leave it.
        bus->tranparancy = 1.2f;
        bus->fadeImg->setActive(true);
        bus->fadeImg->getComponent<eng::Image>()->color.a = 1.2f;
        // Read through references only: level 10's fade end destroys the bus.
        const eng::Ref<eng::GameObject> self = body;
        const eng::Ref<eng::GameObject> image = bus->fadeImg;
        bus->fadeIn();
        std::vector<float> seen;
        for (float t = 0.0f; t < 2.0f && image->activeSelf(); t += kStep) {
            step(kStep);
            const float a = image->getComponent<eng::Image>()->color.a;
            // Records changes only. The first value seen is 0.6, not 0.8, because lightening
            // counts down from its own value of 1 and not from the 1.2 on the image.
            if (seen.empty() ? a != 1.2f : a != seen.back()) seen.push_back(a);
        }
        const std::vector<float> want{0.6f, 0.2f, -0.2f};
        ASSERT_EQ(seen.size(), want.size());
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], want[k], 1e-5f);
        EXPECT_FALSE(image->activeSelf());
        step(kStep);
        EXPECT_TRUE(gm().FadeProcess);
        EXPECT_EQ(gm().count, c.countAfter);
        // Covers both ways of going: an empty reference for a destroyed bus, an inactive object
        // for one that was switched off.
        EXPECT_EQ(self && self->activeInHierarchy(), c.busStays);
        // `bus` is a plain pointer and would dangle after level 10, so it is read only where the
        // bus stays.
        if (c.busStays) {
            EXPECT_FLOAT_EQ(bus->tranparancy, 0.0f);
            EXPECT_FLOAT_EQ(bus->tranparancy1, 1.0f);
        }
    }
}

TEST_F(ParkingWorld, SecondFadeSkipsThePutBackWhenAnotherFadeSetItFirst) {
    build(14);
    gm().FadeProcess = true;  // the level's opening cut-scene had faded already
    ASSERT_TRUE(park());
    // Three steps up and three down; with no put-back after them the next fade has only its two
    // steps, as in the third fade of the test above.
    EXPECT_EQ(fadeAlphas().size(), 6u);
    ASSERT_TRUE(park());
    EXPECT_EQ(fadeAlphas().size(), 2u);
}

struct ControlSetCase {
    int i;
    bool buttons, wheel;  // [2] [3] / [4] shown again
};

TEST_F(ParkingWorld, ControlsComeBackByControlSet) {
    const ControlSetCase cases[] = {{1, true, false}, {2, false, true}, {3, false, false}};
    for (const ControlSetCase& c : cases) {
        SCOPED_TRACE(c.i);
        TearDown();
        SetUp();
        build(2);
        // The control set is read when the controls return, so setting it after `build` and before
        // the stop is early enough.
        gm().i = c.i;
        ASSERT_TRUE(park());
        // Run for its effect: the controls, display, countdown and sound come back by the end of
        // the fade.
        fadeAlphas();
        EXPECT_TRUE(controlsShown());
        EXPECT_EQ(scaleOf(bus->control[2]) == 1.0f, c.buttons);
        EXPECT_EQ(scaleOf(bus->control[3]) == 1.0f, c.buttons);
        EXPECT_EQ(scaleOf(bus->control[4]) == 1.0f, c.wheel);
        EXPECT_TRUE(hudOn());
        EXPECT_TRUE(gm().b_IsTimeEnable);
        EXPECT_FALSE(w->service<eng::Audio>().listenerPaused());
    }
}

TEST_F(ParkingWorld, LevelSixHandsOverAfterTheSecondStop) {
    build(6, 2);
    bus->control[12]->setActive(true);
    ASSERT_TRUE(park());
    EXPECT_TRUE(bus->passanger[9]->activeSelf());
    // Level 6 waits before fading, and at 3.4 s the image must still be off.
    step(3.4f);
    EXPECT_FALSE(bus->fadeImg->activeSelf());
    fadeAlphas();
    // Switched off but not destroyed, which is why its body and control groups can still be read
    // below.
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(gm().carsno, 2);
    // The count jumps from 2 to 5 instead of moving on by one.
    EXPECT_EQ(gm().count, 5);
    EXPECT_FALSE(bus->passanger[9]->activeSelf());
    EXPECT_TRUE(bus->control[13]->activeSelf());
    EXPECT_TRUE(bus->control[14]->activeSelf());
    EXPECT_FALSE(bus->control[12]->activeSelf());
    EXPECT_FLOAT_EQ(scaleOf(bus->control[11]), 1.0f);
    EXPECT_TRUE(hudOn());
    EXPECT_TRUE(gm().b_IsTimeEnable);
    // The bus stays frozen and its own controls hidden.
    EXPECT_TRUE(frozen());
    EXPECT_FLOAT_EQ(scaleOf(bus->control[0]), 0.0f);
    EXPECT_FALSE(bus->stops[13]->activeSelf());

    // controlson1 at another stage does nothing.
    gm().count = 7;
    bus->controlson1();
    EXPECT_EQ(gm().count, 7);
}

TEST_F(ParkingWorld, LevelTenSwitchesVehicle) {
    build(10, 1);
    // Stage 1: a traffic car, destroyed at full dark.
    const eng::Ref<eng::GameObject> car = trafficCar("Traffic", "Car1", body->transform().position());
    ASSERT_GE(until([&] { return bus->first; }, 1.0f), 0.0f);
    // Moved off the bus but left alive, so that its disappearance after the fade can only come
    // from the route.
    car->transform().setPosition({900, 0, 0});
    step(1.05f);
    EXPECT_TRUE(bus->passanger[12]->activeSelf());
    fadeAlphas();
    EXPECT_FALSE(car);
    EXPECT_EQ(gm().count, 2);
    EXPECT_FALSE(bus->first);

    // Stage 2: a stop, then the switch.
    ASSERT_TRUE(park());
    step(2.9f);
    EXPECT_TRUE(bus->passanger[13]->activeSelf());
    step(0.2f);
    until([&] { return gm().count == 3; }, 2.0f);
    EXPECT_EQ(gm().carsno, 1);
    EXPECT_TRUE(bus->drops[8]->activeSelf());
    EXPECT_FALSE(bus->passanger[13]->activeSelf());
    // Between the two fades the bus stays halted and its controls hidden; the first fade of this
    // stage does not free it.
    EXPECT_TRUE(bus->first);
    EXPECT_TRUE(controlsHidden());
    eng::GameObject* camera = bus->drops.at(10);
    // The camera is aimed and placed while still off, and is switched on only by the second fade.
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(camera->getComponent<eng::CarCamera>()->target.get(), bus->drops.at(9));
    const eng::Vec3 at = camera->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 411.0f);
    EXPECT_FLOAT_EQ(at.y, 2.2f);
    EXPECT_FLOAT_EQ(at.z, -553.7f);

    // 4 s later the second fade: drops 8 off, controls back, count 4, the bus destroyed.
    until([&] { return gm().count == 4; }, 6.0f);
    EXPECT_FALSE(bus->drops[8]->activeSelf());
    EXPECT_TRUE(bus->drops[9]->activeSelf());
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_TRUE(bus->stops[9]->activeSelf());
    EXPECT_EQ(bus->control[7]->getComponent<eng::Minimap>()->target.get(), camera);
    EXPECT_TRUE(controlsShown());
    // The last reads through `bus` are above this step, since the bus is destroyed during it.
    step(1.0f);
    // A search that includes inactive objects shows that the bus is gone and not merely switched
    // off.
    EXPECT_EQ(w->findIncludingInactive("Player"), nullptr);
}

struct StoryCase {
    int level, count;
    const char* sprite;
    int nextStop, countAfter;
};

TEST_F(ParkingWorld, StorySpriteShownForFiveSeconds) {
    const StoryCase cases[] = {{13, 3, "29", 2, 4}, {16, 1, "30", 14, 2}};
    for (const StoryCase& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        build(c.level, c.count);
        bus->passanger[2]->setActive(true);
        // Called directly, without a stop or a fade, so the results come from this method alone.
        bus->endingpart();
        const eng::Ref<eng::GameObject> story = bus->drops[2];
        EXPECT_EQ(story->getComponent<eng::Sprite>()->spriteId, c.sprite);
        EXPECT_FLOAT_EQ(scaleOf(story), 1.0f);
        EXPECT_TRUE(bus->stops[c.nextStop]->activeSelf());
        EXPECT_EQ(gm().count, c.countAfter);
        // Only level 13 sends this walker away; level 16 leaves it as it was.
        EXPECT_EQ(bus->passanger[2]->activeSelf(), c.level != 13);
        step(4.9f);
        EXPECT_FLOAT_EQ(scaleOf(story), 1.0f);
        step(0.2f);
        EXPECT_FLOAT_EQ(scaleOf(story), 0.0f);
    }
}

TEST_F(ParkingWorld, NewstoryHidesByLevelBand) {
    // One of the three drops is hidden per level: 6 at level 3, 3 at levels 5 and 8, 2 at levels 9
    // and 16. The -1 matches no index, so at level 17 all three stay visible.
    const std::pair<int, int> cases[] = {{3, 6}, {5, 3}, {8, 3}, {9, 2}, {16, 2}, {17, -1}};
    for (auto [level, hidden] : cases) {
        SCOPED_TRACE(level);
        gm().i_CurrentLevel = level;
        // One world serves all cases. It is built on the first pass only, and later passes change
        // just the level.
        if (!bus) build(level);
        // Undoes the hiding of the previous pass, so what is at scale 0 afterwards was hidden by
        // this call.
        for (int k : {2, 3, 6}) bus->drops[k]->transform().setLocalScale({1, 1, 1});
        bus->newstory();
        for (int k : {2, 3, 6}) EXPECT_EQ(scaleOf(bus->drops[k]) == 0.0f, k == hidden) << k;
    }
}

TEST_F(ParkingWorld, LevelThirteenLastStagesFadeAtOnce) {
    build(13, 3);
    for (int k : {0, 1}) bus->drops[k]->setActive(true);
    ASSERT_TRUE(park());
    step(kStep);
    EXPECT_TRUE(bus->fadeImg->activeSelf());  // no delay
    EXPECT_FALSE(bus->drops[0]->activeSelf());
    EXPECT_FALSE(bus->drops[1]->activeSelf());
    fadeAlphas();
    EXPECT_TRUE(bus->passanger[2]->activeSelf());
    EXPECT_EQ(gm().count, 3);  // `controlson` comes 2 s after full dark
    // The second half of the wait: the walker stays on show until the count reaches 4, then goes
    // as the next stop is switched on.
    until([&] { return gm().count == 4; }, 3.0f);
    EXPECT_FALSE(bus->passanger[2]->activeSelf());
    EXPECT_TRUE(bus->stops[2]->activeSelf());

    ASSERT_TRUE(park());
    fadeAlphas();
    // Stage 4 is the last one of this level, so its fade leads to the win, with the dialog a
    // second later.
    EXPECT_TRUE(gm().gamewin);
    step(1.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(ParkingWorld, UnlistedCutSceneLeavesTheBusHalted) {
    build(10, 3);  // level 10 has no cut-scene at stage 3
    ASSERT_TRUE(park());
    // Six seconds is longer than the waits of the other levels tested here. With no cut-scene
    // nothing starts a fade, and without a fade nothing frees the bus or moves the count.
    step(6.0f);
    EXPECT_TRUE(bus->first);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(bus->fadeImg->activeSelf());
    EXPECT_EQ(gm().count, 3);
}

TEST_F(ParkingWorld, LastStopWinsThroughTheGuardAndTimeOverWins) {
    build(7, 3);
    ASSERT_TRUE(park());
    EXPECT_TRUE(gm().gamewin);
    step(1.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    // The final stop wins without a fade, so the stage is not moved on.
    EXPECT_EQ(gm().count, 3);

    // The countdown had already ended the game: the time-over dialog instead.
    TearDown();
    SetUp();
    build(7, 3);
    ASSERT_TRUE(park());
    // Set after the win is recorded but before the one-second delay ends, which shows that the
    // dialog is chosen when the delay runs out and not when the bar fills.
    gm().time = true;
    gm().check1 = 1;
    step(1.1f);
    EXPECT_TRUE(shown("TimeOverDialog"));
    EXPECT_FALSE(shown("LevelCompleteDialog"));
}

}  // namespace
