// The guidance arrows: which target each one turns toward, by level and stage,
// and when it keeps its heading.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "game/missions/arrows/ArrowHandler.h"
#include "game/missions/arrows/ArrowLookAt.h"
#include "game/missions/arrows/ArrowLookTarget.h"
#include "game/missions/arrows/arrrows.h"
#include "game/missions/arrows/move.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"

namespace {

// A 64th of a second is exact in binary, so frame times add up without rounding: half a second is
// 32 frames and a second is 64.
constexpr float kFrame = 1.0f / 64.0f;
constexpr float kStartYaw = 33.0f;  // an arrow's heading before any turn

struct Arrows : test::GameWorld {
    // A target on a circle around the origin, each in a direction of its own.
    eng::GameObject* target(const std::string& name, int k, bool active = true) {
        eng::GameObject* g = w->createObject(name, nullptr, active);
        // Steps of 6.5 degrees keep the targets apart without wrapping round. The highest index
        // used, k = 49, lands on 323.5 degrees, still short of a full turn.
        const float a = glm::radians(5.0f + 6.5f * static_cast<float>(k));
        // Sine on x and cosine on z make the angle a yaw measured from the forward z axis, the
        // same measure as kStartYaw. The height of 3 at a distance of 20 also makes an arrow at
        // the origin pitch by about 8.5 degrees when it turns.
        g->transform().setLocalPosition({20.0f * std::sin(a), 3.0f, 20.0f * std::cos(a)});
        return g;
    }
    eng::GameObject* arrow(const char* name = "arrow") {
        eng::GameObject* g = w->createObject(name);
        g->transform().setLocalEulerAngles({0, kStartYaw, 0});
        return g;
    }
    // Compares directions rather than angles, so yaw and pitch are checked together. A dot product
    // above 0.99999 allows about a quarter of a degree, far less than the 6.5 degree yaw step
    // between neighbouring targets, so aiming at the wrong neighbour fails.
    static bool pointsAt(const eng::GameObject* from, const eng::GameObject* to) {
        const eng::Vec3 d = glm::normalize(to->transform().position() - from->transform().position());
        return glm::dot(from->transform().forward(), d) > 0.99999f;
    }
    // Both parts must hold: the yaw is still the starting one and there is no pitch at all. The
    // pitch test catches a turn toward a raised target even if its yaw came close to 33.
    static bool unturned(const eng::GameObject* g) {
        return std::abs(g->transform().eulerAngles().y - kStartYaw) < 1e-3f && g->transform().eulerAngles().x == 0.0f;
    }
    void frame() { w->frame(kFrame); }
    void step(float s) { test::run(*w, s, kFrame); }
    // Matches whole lines, not parts of them, because the expected debug lines overlap: "000" is
    // also contained in "0001". Tests that loop over cases clear the log first, so a line from an
    // earlier case can't satisfy a later one.
    bool logged(const char* line) const {
        for (const eng::LogLine& l : w->log().lines())
            if (l.text == line) return true;
        return false;
    }
};

TEST_F(Arrows, RouteArrowPointsAtTheStopOfTheStageInItsLevel) {
    struct Case {
        int level, count;
        std::optional<int> target;  // entry of levelobj, or the heading kept
    };
    // Counts start at 1 within a level while entries start at 0, so level 1 with count 3 gives
    // entry 2. Level 12 with count 6 reaches entry 49, the last of the fifty. The empty targets
    // are counts just outside a level's stages (4/5, 12/7, 1/0) and levels without a route (0 and
    // 13).
    const Case cases[] = {
        {1, 1, 0}, {1, 3, 2},   {3, 2, 7},  {4, 3, 11},  {4, 4, 12},  {4, 5, {}},   {12, 6, 49},
        {12, 7, {}}, {1, 0, {}}, {13, 1, {}}, {0, 1, {}}, {6, 5, 21}, {10, 1, 33},
    };
    eng::RefList<eng::GameObject> stops;
    for (int k = 0; k < 50; ++k) stops.push_back(target("stop" + std::to_string(k), k));
    for (const Case& c : cases) {
        // A new arrow for each case, so a kept heading means the starting yaw and not one left by
        // the previous case.
        eng::GameObject* a = arrow();
        a->addComponent<game::ArrowLookTarget>()->levelobj = stops;
        gm().i_CurrentLevel = c.level;
        gm().count = c.count;
        frame();
        if (c.target) EXPECT_TRUE(pointsAt(a, stops.at(*c.target))) << c.level << "/" << c.count;
        else EXPECT_TRUE(unturned(a)) << c.level << "/" << c.count;
        w->destroy(a);
    }
}

TEST_F(Arrows, RouteArrowSkipsAStopTheSceneLacks) {
    eng::GameObject* a = arrow();
    auto* route = a->addComponent<game::ArrowLookTarget>();
    for (int k = 0; k < 5; ++k) route->levelobj.push_back(target("stop" + std::to_string(k), k));
    // Empties the entry but leaves the list at five, so this covers a null entry, while level 4
    // below covers an index past the end: its count 3 asks for entry 11.
    route->levelobj.set(2, {});
    gm().i_CurrentLevel = 1;
    gm().count = 3;  // an empty entry
    frame();
    EXPECT_TRUE(unturned(a));
    gm().i_CurrentLevel = 4;  // beyond the short list
    frame();
    EXPECT_TRUE(unturned(a));
    // Level 2 with count 1 is entry 3, which exists. The arrow turning now shows that the two
    // skipped frames did not stop the component for good.
    gm().count = 1;
    gm().i_CurrentLevel = 2;
    frame();
    EXPECT_TRUE(pointsAt(a, route->levelobj.at(3)));
}

TEST_F(Arrows, PointerOfTheLevelTurnsTowardItsNamedTargetWhileTheCountdownRuns) {
    struct Case {
        // The second number is written to the game manager's i, which picks the target within a
        // level: level 8 aims at Level8 for 1, Collider81 for 2 and Collider82 for 5.
        int level, controlSet;
        const char* pointer;
        const char* target;  // null: nothing turns
        const char* line;    // the row's own debug line, or null
    };
    const Case cases[] = {
        {1, 1, "1", "Collider1", "inside the level1"},
        {3, 1, "1", "Level3", nullptr},
        {7, 1, "1", "Level7", "First Position"},
        {8, 1, "1", "Level8", "First Position"},
        {8, 2, "1", "Collider81", "000"},
        {8, 5, "1", "Collider82", nullptr},
        {9, 3, "Arrow", "Collider15", nullptr},
        {9, 4, "Arrow", "Collider16", "0001"},
        {10, 2, "Arrow", "Collider17", "bbbb"},
        {11, 1, "1", nullptr, nullptr},
    };
    int k = 0;
    // All targets exist in every case, each in its own direction, so picking another case's name
    // shows up as a wrong heading.
    for (const char* name : {"Collider1", "Level3", "Level7", "Level8", "Collider81", "Collider82", "Collider15",
                             "Collider16", "Collider17"})
        target(name, k++);
    eng::GameObject* shown = w->createObject("ArrowShown");
    gm().i_GameMode = 1;
    gm().b_IsTimeEnable = true;
    for (const Case& c : cases) {
        // Both candidate pointers are made every time, so the test also notices when the wrong one
        // turns.
        eng::GameObject* one = arrow("1");
        eng::GameObject* big = arrow("Arrow");
        eng::GameObject* holder = w->createObject("Model_Truck");
        holder->addComponent<game::ArrowHandler>()->arrow = shown;
        gm().i_CurrentLevel = c.level;
        gm().i = c.controlSet;
        w->log().clear();
        frame();
        // Compared as std::string because the case holds a plain char pointer, where == would
        // compare addresses instead of text.
        eng::GameObject* pointer = std::string(c.pointer) == "1" ? one : big;
        eng::GameObject* other = pointer == one ? big : one;
        if (c.target) EXPECT_TRUE(pointsAt(pointer, w->find(c.target))) << c.level << "/" << c.controlSet;
        else EXPECT_TRUE(unturned(pointer)) << c.level;
        EXPECT_TRUE(unturned(other)) << c.level << "/" << c.controlSet;
        // Both lines are expected even for level 11, which turns nothing: the handler passes its
        // checks first and only then looks for a target for the level.
        EXPECT_TRUE(logged("999") && logged("888"));
        if (c.line) {
            EXPECT_TRUE(logged(c.line)) << c.line;
        }
        for (auto* g : {one, big, holder}) w->destroy(g);
        // Runs a frame between destroying these objects and creating new ones called "1" and
        // "Arrow", since the pointers are told apart by name.
        frame();
    }
}

TEST_F(Arrows, PointerIdlesInFreeDriveWithTheCountdownStoppedOrItsArrowOff) {
    struct Case {
        const char* what;
        int mode;
        bool timeRuns, arrowOn;
        bool says999;
    };
    // Each case closes one gate and leaves the other two open. The "999" line shows the order: it
    // is missing in free drive and with the arrow off, but present with the countdown stopped, so
    // the countdown is tested after that line and before "888".
    const Case cases[] = {
        {"free drive", 2, true, true, false},
        {"countdown stopped (a cut-scene)", 1, false, true, true},
        {"its arrow switched off", 1, true, false, false},
    };
    // This is the target of level 9 with i = 4, the stage set below. The pointer would turn toward
    // it if the gate under test were open.
    target("Collider16", 0);
    for (const Case& c : cases) {
        eng::GameObject* big = arrow("Arrow");
        eng::GameObject* shown = w->createObject("ArrowShown");
        shown->setActive(c.arrowOn);
        eng::GameObject* holder = w->createObject("Model_Truck");
        holder->addComponent<game::ArrowHandler>()->arrow = shown;
        gm().i_GameMode = c.mode;
        gm().b_IsTimeEnable = c.timeRuns;
        gm().i_CurrentLevel = 9;
        gm().i = 4;
        w->log().clear();
        frame();
        EXPECT_TRUE(unturned(big)) << c.what;
        EXPECT_EQ(logged("999"), c.says999) << c.what;
        EXPECT_FALSE(logged("888")) << c.what;
        for (auto* g : {big, shown, holder}) w->destroy(g);
        frame();
    }
}

TEST_F(Arrows, PointerWaitsForANameThatFindsNothing) {
    // "Level4" is the level root: once it is off, the lookup finds nothing and the frame is skipped.
    eng::GameObject* root = target("Level4", 3, false);
    eng::GameObject* one = arrow("1");
    eng::GameObject* shown = w->createObject("ArrowShown");
    w->createObject("Model_Truck")->addComponent<game::ArrowHandler>()->arrow = shown;
    gm().i_GameMode = 1;
    gm().b_IsTimeEnable = true;
    gm().i_CurrentLevel = 4;
    step(0.1f);
    EXPECT_TRUE(unturned(one));
    // Nothing is reset here. The next frame alone turns the pointer, so the name is looked up
    // again after a miss.
    root->setActive(true);
    frame();
    EXPECT_TRUE(pointsAt(one, root));
    // Now the other name is the one that finds nothing: the target stays and the pointer goes. The
    // frames that follow must run through without an object to turn.
    w->destroy(one);
    frame();
    frame();  // the pointer gone: still nothing to do
    EXPECT_TRUE(root->activeInHierarchy());
}

TEST_F(Arrows, RingArrowFollowsTheNextRingUpToTheLast) {
    struct Case {
        int indicate, rings;
        int arrowTurned;  // 0 or 1, -1 none
    };
    // The indicate value counts from 1, so 1 turns indicat entry 0 and 2 turns entry 1; 0 and 3
    // select none. The number of rings collected is itself the index of the next ring: 16 is the
    // last of seventeen, while 17 and -1 fall outside the list.
    const Case cases[] = {{1, 0, 0}, {1, 9, 0}, {2, 16, 1}, {2, 17, -1}, {1, -1, -1}, {3, 4, -1}, {0, 4, -1}};
    eng::RefList<eng::GameObject> rings;
    for (int k = 0; k < 17; ++k) rings.push_back(target("ring" + std::to_string(k), k));
    for (const Case& c : cases) {
        eng::GameObject* a0 = arrow("indicator0");
        eng::GameObject* a1 = arrow("indicator1");
        auto* script = w->createObject("rings")->addComponent<game::arrrows>();
        script->arrows = rings;
        script->indicat = {a0, a1};
        gm().indicate = c.indicate;
        gm().rings_collected = c.rings;
        frame();
        // Comparing two booleans checks both directions at once: the selected arrow must have
        // turned and the other must not have.
        EXPECT_EQ(!unturned(a0), c.arrowTurned == 0) << c.indicate << "/" << c.rings;
        EXPECT_EQ(!unturned(a1), c.arrowTurned == 1) << c.indicate << "/" << c.rings;
        if (c.arrowTurned >= 0) {
            EXPECT_TRUE(pointsAt(c.arrowTurned == 0 ? a0 : a1, rings.at(c.rings)));
        }
        for (auto* g : {a0, a1, script->gameObject()}) w->destroy(g);
    }
}

TEST_F(Arrows, RingArrowKeepsTheHeadingItLastHad) {
    eng::GameObject* a1 = arrow("indicator1");
    auto* script = w->createObject("rings")->addComponent<game::arrrows>();
    for (int k = 0; k < 17; ++k) script->arrows.push_back(target("ring" + std::to_string(k), k));
    script->indicat = {nullptr, a1};  // the first indicator missing: skipped
    gm().indicate = 2;
    gm().rings_collected = 16;
    frame();
    const eng::Quat last = a1->transform().rotation();
    gm().rings_collected = 17;
    // Moves the arrow so that aiming at any old ring again would change its rotation. Without the
    // move, an arrow still following ring 16 would look the same as one that stopped.
    a1->transform().setLocalPosition({5, 0, 5});
    frame();
    EXPECT_EQ(a1->transform().rotation(), last);
    // Selects the empty first slot with a valid ring number, so the missing indicator is the only
    // reason to do nothing. The second arrow must not be turned in its place.
    gm().indicate = 1;
    gm().rings_collected = 3;
    frame();  // nothing to turn
    EXPECT_EQ(a1->transform().rotation(), last);
}

TEST_F(Arrows, LookAtFollowsItsPointAndStopsWhenItIsGone) {
    eng::GameObject* a = arrow();
    eng::GameObject* p = target("point", 3);
    a->addComponent<game::ArrowLookAt>()->point = p;
    frame();
    EXPECT_TRUE(pointsAt(a, p));
    p->transform().setLocalPosition({-7, 0, 2});
    frame();
    EXPECT_TRUE(pointsAt(a, p));
    const eng::Quat last = a->transform().rotation();
    w->destroy(p);
    frame();
    frame();
    // Exact equality is intended: once the point is gone the rotation must be left alone, not
    // recomputed to nearly the same value.
    EXPECT_EQ(a->transform().rotation(), last);
}

TEST_F(Arrows, HintArrowSwingsOnceStartedAndOnlyInLevelsOneToThree) {
    struct Case {
        int level;
        const char* name;
        float z;  // the far end of the swing; NaN: no swing
    };
    // The last two cases are the negative ones: level 4 has no swing even though arrow1 exists,
    // and level 2 ignores arrow1 because it looks for arrow2.
    const Case cases[] = {{1, "arrow1", -180.0f}, {2, "arrow2", 99.0f}, {3, "arrow3", -415.0f}, {4, "arrow1", NAN},
                          {2, "arrow1", NAN}};
    for (const Case& c : cases) {
        eng::GameObject* parent = w->createObject("holder");
        // The offset parent separates local from world space. If the swing used world coordinates,
        // the local x checked below would not stay at 1.
        parent->transform().setLocalPosition({100, 0, 0});
        eng::GameObject* a = w->createObject(c.name, parent);
        a->transform().setLocalPosition({1, 2, 10});
        eng::GameObject* script = w->createObject("swing");
        script->addComponent<game::move>();
        gm().i_CurrentLevel = c.level;
        // NaN has to be tested with isnan, because it compares unequal even to itself.
        if (std::isnan(c.z)) {
            step(0.5f);
            EXPECT_EQ(eng::findTween(*a, eng::TweenKind::move), nullptr) << c.level << c.name;
            EXPECT_EQ(a->transform().localPosition(), eng::Vec3(1, 2, 10));
        } else {
            step(0.5f);  // repeated every frame, yet one swing: half-way after half a second
            // For level 1 the swing runs from 10 to -180, so the half-way point is -85.
            EXPECT_NEAR(a->transform().localPosition().z, 10.0f + (c.z - 10.0f) * 0.5f, 0.5f) << c.name;
            // The distance covered in one frame, for example 190 / 64 or about 3 units in level 1.
            // The swing may be up to a frame away from its turning point when it is read.
            const float oneFrame = std::abs(c.z - 10.0f) * kFrame + 1e-3f;
            step(0.5f);
            EXPECT_NEAR(a->transform().localPosition().z, c.z, oneFrame) << c.name;
            EXPECT_EQ(a->transform().localPosition().x, 1.0f);
            step(1.0f);  // and back
            EXPECT_NEAR(a->transform().localPosition().z, 10.0f, oneFrame) << c.name;
        }
        w->destroy(parent);
        w->destroy(script);
        frame();
    }
}

}  // namespace
