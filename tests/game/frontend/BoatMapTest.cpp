// The level map on its fixture: a path whose waypoint n - 1 is the stop of
// level n (events `second` to `fiveteen`), twelve buttons holding their
// breathing effect disabled, and eleven lock icons.
#include <gtest/gtest.h>

#include <string>

#include "VehicleScreensFixture.h"
#include "engine/core/Prefs.h"
#include "engine/packages/path/PathMover.h"
#include "engine/tween/TweenService.h"
#include "game/effects/ScaleBtnEffect.h"
#include "game/frontend/FrontendHelpers.h"
#include "game/frontend/boatmove.h"
#include "game/state/BoolPrefs.h"

namespace frontend_test {
namespace {

// Fixture of all the map tests. `mover` belongs to the world of the latest `open` call, so a test
// reads it after that call and not across a second one.
struct BoatMap : VehicleScreens {
    eng::PathMover* mover = nullptr;

    // Levels 2 to 12 locked or open as `open` says (by level), then the map starts.
    void open(int current, bool (*isOpen)(int level)) {
        makeWorld();
        // The key stores "locked", hence the negation. Levels 1 and 13 get no key here, and the
        // keys are written before the scene loads.
        for (int n = 2; n <= 12; ++n) game::BoolPrefs::SetBool(prefs(), game::levelLockKey(n), !isOpen(n));
        gm().i_CurrentLevel = current;
        load("boatmap.json");
        mover = obj("Map/Boat")->getComponent<eng::PathMover>();
        ASSERT_TRUE(mover);
    }
    // Sails until the boat halts or its path ends (bounded).
    void sail() {
        // The mover does not count as moving before its first frame, so k == 0 lets that frame
        // run. The cap of 64 * 30 = 1920 frames ends the loop if the boat does neither.
        for (int k = 0; k < 64 * 30 && !mover->isPaused() && (k == 0 || mover->isMoving()); ++k) frame();
    }
    std::string button(int level) { return level == 13 ? "Map/Buttons/Extra" : "Map/Buttons/Level" + std::to_string(level); }
    bool breathes(int level) {
        auto* pulse = obj(button(level))->getComponent<game::ScaleBtnEffect>();
        // A missing effect and a disabled one both read as not breathing.
        return pulse && pulse->enabled();
    }
    bool lockOn(int level) { return on("Map/Locks/Lock" + std::to_string(level)); }
};

bool allOpen(int) { return true; }
bool upToFive(int n) { return n <= 5; }
bool allButFour(int n) { return n != 4; }

class BoatStops : public BoatMap, public ::testing::WithParamInterface<int> {};

TEST_P(BoatStops, BoatHaltsAtTheCurrentLevelsStop) {
    const int level = GetParam();
    open(level, allOpen);
    sail();
    ASSERT_TRUE(mover->isPaused());
    // Waypoints count from 0, so for level 5 the boat halts at waypoint 4.
    EXPECT_EQ(mover->lastWaypoint(), level - 1);
    for (int n = 2; n <= 12; ++n) {
        // At level 5 the icons of 6 to 12 stay, buttons 2 to 5 work and button 5 alone breathes.
        EXPECT_EQ(lockOn(n), n > level) << n;
        EXPECT_EQ(usable(button(n)), n <= level) << n;
        EXPECT_EQ(breathes(n), n == level) << n;
    }
    // The extra button becomes usable at whichever stop the boat halts, but it never takes the
    // pulse.
    EXPECT_TRUE(usable(button(13)));
    EXPECT_FALSE(breathes(13));
    // Held until something resumes it.
    step(2.0f);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_EQ(mover->lastWaypoint(), level - 1);
}

// Range leaves out its end, so this runs levels 2 to 12.
INSTANTIATE_TEST_SUITE_P(Levels2To12, BoatStops, ::testing::Range(2, 13));

TEST_F(BoatMap, EarlierStopsChangeNothingOnTheWay) {
    open(5, upToFive);
    // Waypoint 3 is the stop of level 4, one short of the halt for level 5.
    for (int k = 0; k < 64 * 30 && mover->lastWaypoint() < 3; ++k) frame();
    ASSERT_EQ(mover->lastWaypoint(), 3);  // past the stops of levels 2 to 4
    EXPECT_FALSE(mover->isPaused());
    // Buttons and icons change together at the final stop, so here even the open levels 2 to 4
    // still look locked.
    for (int n = 2; n <= 13; ++n) EXPECT_FALSE(usable(button(n))) << n;
    for (int n = 2; n <= 12; ++n) EXPECT_TRUE(lockOn(n)) << n;

    sail();
    EXPECT_EQ(mover->lastWaypoint(), 4);
    for (int n = 2; n <= 12; ++n) EXPECT_EQ(lockOn(n), n > 5) << n;
    EXPECT_TRUE(breathes(5));
}

TEST_F(BoatMap, ALockedLowerLevelKeepsItsIconButItsButtonWorks) {
    open(5, allButFour);
    sail();
    EXPECT_TRUE(lockOn(4));
    // The icon follows the level's own key, the button only the current level: 4 is below 5, so it
    // can be pressed.
    EXPECT_TRUE(usable(button(4)));
    EXPECT_FALSE(lockOn(3));
    EXPECT_FALSE(lockOn(5));
}

TEST_F(BoatMap, NoStopForLevelsOutsideTheMap) {
    // Each round calls `open` again and so gets its own world and mover.
    for (int level : {1, 13}) {
        open(level, allOpen);
        sail();
        EXPECT_FALSE(mover->isPaused()) << level;
        // Not moving also rules out that `sail` gave up at its frame cap.
        EXPECT_FALSE(mover->isMoving()) << level;  // sailed to the end
        for (int n = 2; n <= 13; ++n) EXPECT_FALSE(usable(button(n))) << level << " " << n;
        for (int n = 2; n <= 12; ++n) EXPECT_TRUE(lockOn(n)) << level << " " << n;
    }
}

TEST_F(BoatMap, ASecondArrivalStartsNoSecondPulse) {
    open(3, allOpen);
    const std::size_t from = mark();
    sail();
    EXPECT_TRUE(loggedSince(from, "okkof"));
    step(0.3f);
    eng::GameObject* level3 = obj(button(3));
    const eng::Tween* pulse = eng::findTween(*level3, eng::TweenKind::scale);
    ASSERT_TRUE(pulse);
    const float into = pulse->elapsed();
    EXPECT_GT(into, 0.0f);

    // "third" is the event of level 3's stop, sent by hand to repeat the arrival.
    obj("Map")->sendMessage("third");  // as a looping path would
    frame();
    pulse = eng::findTween(*level3, eng::TweenKind::scale);
    ASSERT_TRUE(pulse);
    // A restarted pulse would have run for about one frame, well below the time read before, so a
    // larger value means the first tween is still running.
    EXPECT_GT(pulse->elapsed(), into);
    EXPECT_TRUE(mover->isPaused());
    // Both arrivals are handled and logged; only the pulse is not started twice.
    EXPECT_EQ(countSince(from, "okkof"), 2);
}

}  // namespace
}  // namespace frontend_test
