/*
 * Data that carries a served stop from its cut-scene to the next stop. A row pairs a level and
 * stage with steps on the arrays named in Arr, and in the first two tables also says what follows.
 * On level 2, stage 1, the cut-scene uses cam[1] and passanger[2] and fades after 3.5 s, the dark
 * row switches both off and calls controlson, and the next-stop row switches stops[2] on and sets
 * stage 2. All three lookups read the same count, so it must not move before the last one; the
 * vehicle changes of levels 6 and 10 move it in Parkingnew's code instead.
 */
#pragma once
// The bus route's three per-level stage tables, keyed by (level, `count`):
// the stop cut-scene, the switch at full dark of the stage fade, and the next
// stop. Run by Parkingnew through the stage-row interpreter.
#include <array>

#include "game/missions/StageRows.h"

namespace game {

namespace busroute {

// Parkingnew's arrays as the rows name them; `obj` is the stop just served.
enum Arr : int { passanger, drops, cam, stops, control, obj };

// What the cut-scene ends in.
enum class CutThen : int {
    // The delay is the time the cut-scene stays visible before the screen starts to darken, so it
    // has to cover what the row's steps show: 3.5 s for the walks of level 3, 2 s for row (5, 3),
    // which only switches objects. The fade then looks up kBusFullDark with the same level and
    // count, so what this row switches on and the next stage must not show belongs in that dark
    // row.
    fade,     // `startfading` after n s
    // Ends the level from the cut-scene without a fade, so neither the dark row nor the next-stop
    // row of that pair is reached from here. gamewin is set at once and only the call of wait is
    // delayed: row (2, 3) switches passanger[4] on, sets gamewin in the same call and runs wait 2
    // s later. The controls stay off, because only the fade path leads to controlson.
    winWait,  // `gamewin`, `wait` after n s
    // Takes no delay, since the rows that use it have nothing to show first. Both are on level 13:
    // stage 3 only switches drops 0 to 1 off and stage 4 has no steps at all. What the player is
    // to see comes from the dark row instead, passanger[2] for stage 3 and the end of the level
    // for stage 4.
    fadeNow,  // `fadeOut` at once
};

// What follows the full-dark switch (the fade-in runs after every row).
enum class DarkThen : int {
    none,
    // The usual way on. controlson runs inside the full-dark hook and calls endingpart itself, so
    // the next stop is switched on and count is moved while the screen is still dark. By the time
    // the fade-in ends, count already holds the new stage: after row (4, 1) it is 2. Code that
    // runs at the end of the fade-in must test for that new value, not for the stage just served.
    controlson,
    // Used by row (6, 2) alone, and spread over one fade. At full dark controlson1 finds count 2
    // and only raises it to 3, so the controls stay off and no next-stop row runs. When the
    // fade-in ends, fadeInEnded sees level 6 with count 3, sets 4 and calls controlson1 again,
    // which now sets count 5 and carsno 2, brings the HUD back and deactivates this bus. Changing
    // any of these numbers breaks the chain.
    controlson1,      // the level 6 hand-over
    // Used by row (10, 2) and needs two fades. At the first full dark Busanimations switches
    // drops[8] on, sets count 3 and asks for another fade 4 s later. At the second, row (10, 3)
    // switches drops[8] off again and controlson runs the next-stop row, which switches drops 9 to
    // 10 and stops[9] on and sets stage 4. The end of that fade-in then destroys the old vehicle,
    // as fadeInEnded finds count 4.
    Busanimations,    // the level 10 vehicle switch
    // Keeps the controls off for a while after full dark. Row (13, 3) switches passanger[2] on and
    // waits 2 s; count stays 3 until then, and the next-stop row that controlson reaches switches
    // passanger[2] off again and sets stage 4.
    controlsonAfter,  // `controlson` after n s
    // Ends the level from inside the fade, used by row (13, 4) with 1 s. gamewin is set at full
    // dark and the fade-in still follows, but controlson is not called, so the controls stay off
    // and no next stop is looked up.
    winWait,          // `gamewin`, `wait` after n s
};

// Steps of the next-stop table that Parkingnew carries out itself.
enum class Own : int {
    // Takes no index. The rows that use it, (13, 3) and (16, 1), also have a storySprite step on
    // drops[2], which is the group newstory hides on levels 9 to 16. The 5 s count from the moment
    // the row runs, when the controls have just come back, so the player can already drive while
    // the group is up.
    newstory,       // `newstory` after 5 s
    // The index counts in drops, not in control: row (10, 3) passes 10, so the map follows
    // drops[10], the object whose CarCamera Busanimations set to follow drops[9]. Without a
    // Minimap component on control[7] the step does nothing.
    minimapTarget,  // the minimap on control[7] follows drops[index]
};

using namespace game::rows;

// Cut-scene start (`Animations`). A pair not listed does nothing: the bus stays halted.
inline constexpr std::array kBusCutScenes = {
    row(2, 1, {on(cam, 1), walk(passanger, 2)}, then(CutThen::fade, 3.5f)),
    row(2, 2, {on(cam, 2), walk(passanger, 3)}, then(CutThen::fade, 3.5f)),
    row(2, 3, {on(passanger, 4)}, then(CutThen::winWait, 2.0f)),
    row(3, 1, {on(cam, 3), walk(passanger, 5, 7)}, then(CutThen::fade, 3.5f)),
    row(3, 2, {on(cam, 4), walk(passanger, 8, 10)}, then(CutThen::fade, 3.5f)),
    row(3, 3, {on(passanger, 11)}, then(CutThen::winWait, 2.0f)),
    row(4, 1, {on(cam, 0), walk(passanger, 0, 2)}, then(CutThen::fade, 3.5f)),
    row(4, 2, {on(cam, 1), walk(passanger, 3, 5)}, then(CutThen::fade, 3.5f)),
    row(4, 3, {on(cam, 2), walk(passanger, 6, 8)}, then(CutThen::fade, 3.5f)),
    row(4, 4, {on(passanger, 9)}, then(CutThen::winWait, 2.0f)),
    row(5, 1, {on(cam, 5), walk(passanger, 9)}, then(CutThen::fade, 2.5f)),
    row(5, 2, {on(cam, 6), walk(passanger, 10)}, then(CutThen::fade, 2.5f)),
    row(5, 3, {off(drops, 0, 1), on(passanger, 3), on(passanger, 1)}, then(CutThen::fade, 2.0f)),
    row(5, 4, {}, then(CutThen::winWait, 1.0f)),
    row(6, 1, {on(cam, 3), walk(passanger, 10, 17)}, then(CutThen::fade, 3.5f)),
    row(6, 2, {on(passanger, 9)}, then(CutThen::fade, 3.5f)),
    row(6, 3, {on(cam, 9), walk(passanger, 13)}, then(CutThen::fade, 2.5f)),
    row(6, 4, {off(drops, 0), off(drops, 2), off(drops, 4), on(passanger, 1), on(passanger, 5), on(passanger, 8)},
        then(CutThen::fade, 2.0f)),
    row(6, 5, {}, then(CutThen::winWait, 1.0f)),
    row(7, 1, {on(cam, 10), walk(passanger, 14)}, then(CutThen::fade, 2.5f)),
    row(7, 2, {off(drops, 2), on(passanger, 5)}, then(CutThen::fade, 2.0f)),
    row(7, 3, {}, then(CutThen::winWait, 1.0f)),
    row(8, 1, {on(cam, 11), walk(passanger, 15)}, then(CutThen::fade, 2.5f)),
    row(8, 2, {off(drops, 3), on(passanger, 8)}, then(CutThen::fade, 2.0f)),
    row(8, 3, {}, then(CutThen::winWait, 1.0f)),
    row(9, 1, {on(cam, 12), walk(passanger, 16)}, then(CutThen::fade, 2.5f)),
    row(9, 2, {on(cam, 13), walk(passanger, 17)}, then(CutThen::fade, 2.5f)),
    row(9, 3, {off(drops, 2), on(passanger, 5)}, then(CutThen::fade, 2.0f)),
    row(9, 4, {off(drops, 6), on(passanger, 8)}, then(CutThen::fade, 2.0f)),
    row(9, 5, {}, then(CutThen::winWait, 1.0f)),
    row(10, 1, {on(passanger, 12)}, then(CutThen::fade, 3.0f)),
    row(10, 2, {on(passanger, 13)}, then(CutThen::fade, 3.0f)),
    row(10, 4, {on(passanger, 9)}, then(CutThen::winWait, 2.0f)),
    row(11, 1, {on(cam, 16), walk(passanger, 20)}, then(CutThen::fade, 2.5f)),
    row(11, 2, {on(cam, 17), walk(passanger, 21)}, then(CutThen::fade, 2.5f)),
    row(11, 3, {on(cam, 18), walk(passanger, 22)}, then(CutThen::fade, 2.5f)),
    row(11, 4, {off(drops, 1), on(passanger, 3)}, then(CutThen::fade, 2.0f)),
    row(11, 5, {off(drops, 4, 5), on(passanger, 5), on(passanger, 8)}, then(CutThen::fade, 2.0f)),
    row(11, 6, {}, then(CutThen::winWait, 1.0f)),
    row(12, 1, {on(cam, 19), walk(passanger, 23, 24)}, then(CutThen::fade, 2.5f)),
    row(12, 2, {on(cam, 20), walk(passanger, 25)}, then(CutThen::fade, 2.5f)),
    row(12, 3, {on(cam, 21), walk(passanger, 26)}, then(CutThen::fade, 2.5f)),
    row(12, 4, {off(drops, 7), off(drops, 0), on(passanger, 1), on(passanger, 5)}, then(CutThen::fade, 2.0f)),
    row(12, 5, {off(drops, 8), off(drops, 1), on(passanger, 3), on(passanger, 8)}, then(CutThen::fade, 2.0f)),
    row(12, 6, {}, then(CutThen::winWait, 1.0f)),
    row(13, 1, {clip(passanger, 0), on(cam, 0)}, then(CutThen::fade, 3.0f)),
    row(13, 2, {clip(passanger, 1), on(cam, 1)}, then(CutThen::fade, 2.0f)),
    row(13, 3, {off(drops, 0, 1)}, then(CutThen::fadeNow)),
    row(13, 4, {}, then(CutThen::fadeNow)),
    row(14, 1, {clip(passanger, 3), on(cam, 2)}, then(CutThen::fade, 3.0f)),
    row(14, 2, {off(drops, 0), on(passanger, 4)}, then(CutThen::fade, 2.0f)),
    row(14, 3, {clip(passanger, 5), on(cam, 3)}, then(CutThen::fade, 3.0f)),
    row(14, 4, {off(drops, 1), on(passanger, 6)}, then(CutThen::fade, 2.0f)),
    row(14, 5, {clip(passanger, 7), on(cam, 4)}, then(CutThen::fade, 3.0f)),
    row(14, 6, {off(drops, 0), on(passanger, 8)}, then(CutThen::fade, 2.0f)),
    row(14, 7, {clip(passanger, 9), on(cam, 5)}, then(CutThen::fade, 3.0f)),
    row(14, 8, {off(drops, 1), on(passanger, 10)}, then(CutThen::winWait, 2.0f)),
    row(15, 1, {clip(passanger, 11), on(cam, 6)}, then(CutThen::fade, 3.0f)),
    row(15, 2, {clip(passanger, 12), on(cam, 7)}, then(CutThen::fade, 3.0f)),
    row(15, 3, {clip(passanger, 13), on(cam, 8)}, then(CutThen::fade, 3.0f)),
    row(15, 4, {clip(passanger, 14), on(cam, 9)}, then(CutThen::fade, 3.0f)),
    row(15, 5, {off(drops, 0, 1), off(drops, 3, 4), on(passanger, 15, 16)}, then(CutThen::winWait, 2.0f)),
    row(16, 1, {on(drops, 5), on(passanger, 17)}, then(CutThen::fade, 4.0f)),
    row(16, 2, {clip(passanger, 18), on(cam, 10)}, then(CutThen::fade, 3.0f)),
    row(16, 3, {on(passanger, 16), off(drops, 7)}, then(CutThen::winWait, 2.0f)),
};

// Full-dark switch (after the 0.2 s hold of the fade-out). A pair not listed
// switches nothing; the fade-in follows every row. Level 1 has none.
inline constexpr std::array kBusFullDark = {
    row(2, 1, {off(passanger, 2), off(cam, 1)}, then(DarkThen::controlson)),
    anyStage(2, {off(passanger, 3), off(cam, 2)}, then(DarkThen::controlson)),
    row(3, 1, {off(passanger, 5, 7), off(cam, 3)}, then(DarkThen::controlson)),
    row(3, 2, {off(cam, 4), off(passanger, 8, 10)}, then(DarkThen::controlson)),
    row(4, 1, {off(passanger, 0, 2), off(cam, 0)}, then(DarkThen::controlson)),
    row(4, 2, {off(passanger, 3, 5), off(cam, 1)}, then(DarkThen::controlson)),
    row(4, 3, {off(passanger, 6, 8), off(cam, 2)}, then(DarkThen::controlson)),
    row(5, 1, {off(passanger, 9)}, then(DarkThen::controlson)),
    row(5, 2, {off(passanger, 10)}, then(DarkThen::controlson)),
    row(5, 3, {off(passanger, 3), off(passanger, 1)}, then(DarkThen::controlson)),
    row(6, 1, {off(cam, 3), off(passanger, 10, 17)}, then(DarkThen::controlson)),
    row(6, 2, {off(passanger, 9), on(control, 13)}, then(DarkThen::controlson1)),
    row(6, 3, {off(passanger, 13)}, then(DarkThen::controlson)),
    row(6, 4, {off(passanger, 1), off(passanger, 5), off(passanger, 8)}, then(DarkThen::controlson)),
    row(7, 1, {off(passanger, 14)}, then(DarkThen::controlson)),
    row(7, 2, {off(passanger, 5)}, then(DarkThen::controlson)),
    row(8, 1, {off(passanger, 15)}, then(DarkThen::controlson)),
    row(8, 2, {off(passanger, 8)}, then(DarkThen::controlson)),
    row(9, 1, {off(passanger, 16)}, then(DarkThen::controlson)),
    row(9, 2, {off(passanger, 17)}, then(DarkThen::controlson)),
    row(9, 3, {off(passanger, 5)}, then(DarkThen::controlson)),
    row(9, 4, {off(passanger, 8)}, then(DarkThen::controlson)),
    row(10, 1, {off(passanger, 12), destroy(obj)}, then(DarkThen::controlson)),
    row(10, 2, {off(passanger, 13), destroy(obj)}, then(DarkThen::Busanimations)),
    row(10, 3, {off(drops, 8)}, then(DarkThen::controlson)),
    row(10, 4, {off(passanger, 3)}, then(DarkThen::controlson)),
    row(11, 1, {off(passanger, 20)}, then(DarkThen::controlson)),
    row(11, 2, {off(passanger, 21)}, then(DarkThen::controlson)),
    row(11, 3, {off(passanger, 22)}, then(DarkThen::controlson)),
    row(11, 4, {off(passanger, 3)}, then(DarkThen::controlson)),
    row(11, 5, {off(passanger, 5), off(passanger, 8)}, then(DarkThen::controlson)),
    row(12, 1, {off(passanger, 23, 24)}, then(DarkThen::controlson)),
    row(12, 2, {off(passanger, 25)}, then(DarkThen::controlson)),
    row(12, 3, {off(passanger, 26)}, then(DarkThen::controlson)),
    row(12, 4, {off(passanger, 1), off(passanger, 5)}, then(DarkThen::controlson)),
    row(12, 5, {off(passanger, 3), off(passanger, 8)}, then(DarkThen::controlson)),
    row(13, 1, {on(drops, 0), off(passanger, 0)}, then(DarkThen::controlson)),
    row(13, 2, {on(drops, 1), off(passanger, 1)}, then(DarkThen::controlson)),
    row(13, 3, {on(passanger, 2)}, then(DarkThen::controlsonAfter, 2.0f)),
    row(13, 4, {}, then(DarkThen::winWait, 1.0f)),
    row(14, 1, {on(drops, 0), off(passanger, 3)}, then(DarkThen::controlson)),
    row(14, 2, {off(passanger, 4)}, then(DarkThen::controlson)),
    row(14, 3, {on(drops, 1), off(passanger, 5)}, then(DarkThen::controlson)),
    row(14, 4, {off(passanger, 6)}, then(DarkThen::controlson)),
    row(14, 5, {on(drops, 0), off(passanger, 7)}, then(DarkThen::controlson)),
    row(14, 6, {off(passanger, 8)}, then(DarkThen::controlson)),
    row(14, 7, {on(drops, 1), off(passanger, 9)}, then(DarkThen::controlson)),
    row(15, 1, {on(drops, 0), off(passanger, 11)}, then(DarkThen::controlson)),
    row(15, 2, {on(drops, 1), off(passanger, 12)}, then(DarkThen::controlson)),
    row(15, 3, {on(drops, 3), off(passanger, 13)}, then(DarkThen::controlson)),
    row(15, 4, {on(drops, 4), off(passanger, 14)}, then(DarkThen::controlson)),
    row(16, 1, {fuelFull(drops, 6), off(passanger, 17)}, then(DarkThen::controlson)),
    row(16, 2, {on(drops, 7), off(passanger, 18)}, then(DarkThen::controlson)),
};

// Next stop (`endingpart`, after `first` is cleared); the bus is released after
// every row, and a pair not listed only clears `first` and releases it.
inline constexpr std::array kBusNextStops = {
    row(2, 1, {on(stops, 2), setStage(2)}),
    row(2, 2, {on(stops, 3), setStage(3)}),
    row(3, 1, {on(stops, 4), setStage(2)}),
    row(3, 2, {on(stops, 5), setStage(3)}),
    row(4, 1, {on(stops, 0), setStage(2)}),
    row(4, 2, {on(stops, 1), setStage(3)}),
    row(4, 3, {on(stops, 2), setStage(4)}),
    row(5, 1, {on(stops, 9), on(drops, 1), setStage(2)}),
    row(5, 2, {on(stops, 10), on(drops, 0), setStage(3)}),
    row(5, 3, {on(stops, 11), setStage(4)}),
    row(6, 1, {on(stops, 3), setStage(2)}),
    row(6, 2, {on(stops, 13), on(drops, 2), setStage(3)}),
    row(6, 3, {on(stops, 14), on(drops, 4), setStage(4)}),
    row(6, 4, {on(stops, 15), setStage(5)}),
    row(7, 1, {on(stops, 16), on(drops, 2), setStage(2)}),
    row(7, 2, {on(stops, 17), setStage(3)}),
    row(8, 1, {on(stops, 18), on(drops, 3), setStage(2)}),
    row(8, 2, {on(stops, 19), setStage(3)}),
    row(9, 1, {on(stops, 20), on(drops, 2), setStage(2)}),
    row(9, 2, {on(stops, 21), on(drops, 6), setStage(3)}),
    row(9, 3, {on(stops, 22), setStage(4)}),
    row(9, 4, {on(stops, 23), setStage(5)}),
    row(10, 1, {setStage(2)}),
    row(10, 2, {setStage(3)}),
    row(10, 3, {custom(Own::minimapTarget, 10), on(drops, 9, 10), on(stops, 9), setStage(4)}),
    row(10, 4, {setStage(5)}),
    row(11, 1, {setStage(2)}),
    row(11, 2, {setStage(3)}),
    row(11, 3, {on(stops, 30), on(drops, 4), setStage(4)}),
    row(11, 4, {on(stops, 31), setStage(5)}),
    row(11, 5, {on(stops, 32), setStage(6)}),
    row(12, 1, {on(stops, 33), on(drops, 0), on(drops, 7), setStage(2)}),
    row(12, 2, {on(stops, 34), on(drops, 1), setStage(3)}),
    row(12, 3, {on(stops, 35), on(drops, 8), setStage(4)}),
    row(12, 4, {on(stops, 36), setStage(5)}),
    row(12, 5, {on(stops, 37), setStage(6)}),
    row(13, 1, {on(stops, 0), setStage(2)}),
    row(13, 2, {on(stops, 1), setStage(3)}),
    row(13, 3, {on(stops, 2), off(passanger, 2), storySprite(drops, 2, 29), setStage(4), custom(Own::newstory)}),
    stageRange(14, 1, 7, {on(stops, 2).plusStage(), setStage(1).plusStage()}),
    stageRange(15, 1, 4, {on(stops, 9).plusStage(), setStage(1).plusStage()}),
    row(16, 1, {on(stops, 14), storySprite(drops, 2, 30), setStage(2), custom(Own::newstory)}),
    row(16, 2, {on(stops, 15), on(drops, 8), setStage(3)}),
};

}  // namespace busroute

}  // namespace game
