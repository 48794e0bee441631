/*
 * Exercises the props that react when something touches them: rings that count and advance a
 * marker, rollers that win the level, pickups that add time or money, and a zone that switches
 * objects off. Most fixtures put a collider on the player, attach a prop and step once; a test
 * then brings objects into contact and checks the shared GameManager, the stored preferences, the
 * log and which objects are active. A final test creates the props from their type names.
 */
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/missions/props/active.h"
#include "game/missions/props/addpoint.h"
#include "game/missions/props/rings_collect.h"
#include "game/missions/props/roller.h"
#include "game/missions/props/timerincrease.h"
#include "support/CartPropsFixture.h"

namespace cartprops_test {
namespace {

// The whole line has to match, so looking for "1" is not satisfied by a line such as "t1".
bool logged(eng::World& w, const std::string& text) {
    for (const eng::LogLine& l : w.log().lines())
        if (l.text == text) return true;
    return false;
}

// ---- Rings ----

// A ring trigger tagged "point" where the player will pass, with 26 markers
// (the first on) and a sound.
struct Rings : PropWorld {
    game::rings_collect* ring = nullptr;
    eng::GameObject* ringObj = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        playerBox();
        ringObj = triggerAt("Ring", "point", {0, 0, 30});
        ring = ringObj->addComponent<game::rings_collect>();
        ring->arrows = objects("marker", 26);
        ring->arrows.at(0)->setActive(true);
        ring->sound = sounding("RingSound");
        step(kStep);
    }
    eng::GameObject* marker(int k) const { return ring->arrows.at(k); }
    // Each position is held for 0.05 s so that the physics sees both the entry and the exit. The
    // object ends at the origin, outside the ring, ready for another pass.
    void passThrough(eng::GameObject* g) {
        g->transform().setPosition({0, 0, 30});
        step(0.05f);
        g->transform().setPosition({0, 0, 0});
        step(0.05f);
    }
};

TEST_F(Rings, ARingCountsOnceAndMovesTheMarkerOn) {
    passThrough(player);
    EXPECT_EQ(gm().rings_collected, 1);
    EXPECT_TRUE(ring->once);
    EXPECT_TRUE(playing(ring->sound));
    EXPECT_FALSE(marker(0)->activeSelf());
    EXPECT_TRUE(marker(1)->activeSelf());
    // Whatever else passes, and the player again: no second count.
    eng::GameObject* other = body("Other", "Untagged", {0, 0, 0});
    passThrough(other);
    passThrough(player);
    EXPECT_EQ(gm().rings_collected, 1);
    EXPECT_TRUE(marker(1)->activeSelf());
}

TEST_F(Rings, AnythingPassingCountsTheRing) {
    eng::GameObject* crate = body("Crate", "Untagged", {5, 0, 0});
    passThrough(crate);
    EXPECT_EQ(gm().rings_collected, 1);
}

TEST_F(Rings, OnlyARingTaggedPointCounts) {
    // The tag being tested is the ring's own, not that of the object passing through.
    ringObj->setTag("Ring");
    passThrough(player);
    EXPECT_EQ(gm().rings_collected, 0);
    EXPECT_FALSE(ring->once);
    EXPECT_TRUE(marker(0)->activeSelf());
}

TEST_F(Rings, TheMarkersEndAtTheTwentyFifthRing) {
    struct Case {
        int before;
        int off, on;  // -1: nothing switched
    };
    // The count before the pass picks the markers: with 24 rings, marker 24 goes off and 25, the
    // last of the 26, comes on. From 25 on there is no next marker, so nothing is switched, though
    // the ring still counts.
    for (Case c : {Case{0, 0, 1}, Case{12, 12, 13}, Case{24, 24, 25}, Case{25, -1, -1}, Case{30, -1, -1}}) {
        SCOPED_TRACE(c.before);
        // Even markers start on and odd ones off. A marker switched by mistake in either direction
        // would therefore show up, and each expected switch is a real change.
        for (int k = 0; k < 26; ++k) marker(k)->setActive(k % 2 == 0);
        gm().rings_collected = c.before;
        // The ring is reused for all cases, so its one-time flag must be cleared or only the first
        // pass would count.
        ring->once = false;
        passThrough(player);
        EXPECT_EQ(gm().rings_collected, c.before + 1);
        for (int k = 0; k < 26; ++k) {
            const bool expected = k == c.off ? false : k == c.on ? true : k % 2 == 0;
            EXPECT_EQ(marker(k)->activeSelf(), expected) << k;
        }
    }
}

TEST_F(Rings, PassMarksTheRingWithoutScoring) {
    // Calling pass beforehand leaves the ring as if already taken, so the player's later entry
    // neither scores nor plays the sound.
    ring->pass();
    passThrough(player);
    EXPECT_EQ(gm().rings_collected, 0);
    EXPECT_FALSE(playing(ring->sound));
}

TEST_F(Rings, MissingSoundAndMarkersAreSkipped) {
    ring->sound = nullptr;
    // With a single marker there is no index 1 to switch on, but marker 0 must still go off and
    // the ring must still count.
    ring->arrows = objects("few", 1, true);
    passThrough(player);
    EXPECT_EQ(gm().rings_collected, 1);
    EXPECT_FALSE(ring->arrows.at(0)->activeSelf());
}

// ---- Rollers ----

struct Rollers : PropWorld {
    game::roller* knock = nullptr;
    eng::GameObject* minimap = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        playerBox();
        knock = player->addComponent<game::roller>();
        knock->controls = groups(7);
        minimap = w->createObject("Minimap");
        knock->map = minimap;
        step(kStep);
    }
    // `n` rollers against the vehicle, one physics step apart.
    void knockDown(int n) {
        for (int k = 0; k < n; ++k) {
            body("Roller" + std::to_string(k), "roller", {0.3f * (k % 3), 0, 1.5f});
            step(0.05f);
        }
    }
};

TEST_F(Rollers, EachRollerIsTakenAwayAndTheNineteenthChangesNothing) {
    knockDown(19);
    EXPECT_EQ(knock->i, 19);
    for (int k = 0; k < 19; ++k) EXPECT_EQ(w->find("Roller" + std::to_string(k)), nullptr) << k;
    EXPECT_TRUE(hudOn());
    EXPECT_FALSE(gm().gamewin);
    EXPECT_TRUE(minimap->activeSelf());
    EXPECT_EQ(gm().timer, 100.0f);
    step(1.0f);
    EXPECT_FALSE(anyDialog());
}

TEST_F(Rollers, TheTwentiethWinsHalfASecondLaterWithFiveSecondsMore) {
    knockDown(19);
    body("Roller19", "roller", {0, 0, 1.5f});
    step(0.05f);
    EXPECT_EQ(knock->i, 20);
    EXPECT_TRUE(gm().gamewin);
    EXPECT_EQ(gm().timer, 105.0f);
    // The win treats the control groups in two ways: the first five are scaled to zero, while the
    // last two are deactivated.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(scaleOf(knock->controls[k]), 0.0f) << k;
    EXPECT_FALSE(knock->controls.at(5)->activeSelf());
    EXPECT_FALSE(knock->controls.at(6)->activeSelf());
    EXPECT_FALSE(minimap->activeSelf());
    EXPECT_FALSE(hudOn());
    // The dialog is checked on both sides of its delay: about 0.45 s after the roller was placed
    // it is absent, and at about 0.6 s it is there.
    step(0.4f);
    EXPECT_FALSE(anyDialog());
    step(0.15f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    // A twenty-first roller does not end the level again.
    body("Roller20", "roller", {0, 0, 1.5f});
    step(1.0f);
    // The counter keeps rising past 20, while the single cue shows that the ending did not run
    // again.
    EXPECT_EQ(knock->i, 21);
    EXPECT_EQ(cues(), 1);
}

TEST_F(Rollers, OtherObjectsStay) {
    body("Crate", "Untagged", {0, 0, 1.5f});
    step(0.1f);
    EXPECT_EQ(knock->i, 0);
    EXPECT_NE(w->find("Crate"), nullptr);
}

// ---- Time pickups ----

// Three pickups tagged "timer1" ("t1", "t2" and "t3"), away from the vehicle.
struct TimePickups : PropWorld {
    game::timerincrease* bonus = nullptr;

    // The bonus index is drawn when the component first becomes active.
    void build(int draw) {
        playerBox();
        // This aims at the middle of one of three equal parts of the 0 to 1 range, away from
        // rounding at the edges: draw 1 gives 1.5 / 3 = 0.5, which falls in the second part. The
        // value must be queued before the component is added, because the draw happens on
        // activation.
        w->random().script({(draw + 0.5) / 3.0});
        bonus = player->addComponent<game::timerincrease>();
        for (const char* name : {"t1", "t2", "t3"}) bonus->timers.push_back(triggerAt(name, "timer1", {0, 0, 50}));
        bonus->sound = sounding("TimeSound");
        step(kStep);
    }
    eng::GameObject* pickup(int k) const { return bonus->timers.at(k); }
    void take(int k) {
        // The pickup is brought to the vehicle, not the other way round: all three wait at the
        // same spot, so a vehicle driven there would touch them all.
        pickup(k)->transform().setPosition(player->transform().position());
        step(0.05f);
        pickup(k)->transform().setPosition({0, 0, 50});
    }
};

TEST_F(TimePickups, OneBonusIsDrawnForTheWholeLevel) {
    for (auto [draw, seconds] : {std::pair{0, 10.0f}, std::pair{1, 12.0f}, std::pair{2, 15.0f}}) {
        SCOPED_TRACE(draw);
        // The framework runs SetUp and TearDown once per test, so the loop calls them itself to
        // get a fresh world, timer and draw for each case.
        TearDown();
        SetUp();
        build(draw);
        EXPECT_EQ(bonus->a, draw);
        EXPECT_EQ(bonus->i, 0);
        EXPECT_TRUE(logged(*w, std::to_string(draw)));
        take(0);
        EXPECT_FLOAT_EQ(gm().timer, 100.0f + seconds);
        // The second pickup adds the same bonus again without a new draw: draw 1 gives 112, then
        // 124.
        take(2);
        EXPECT_FLOAT_EQ(gm().timer, 100.0f + 2 * seconds);
    }
}

TEST_F(TimePickups, APickupGoesAwayAndComesBackTwentySecondsLater) {
    build(0);
    take(1);
    EXPECT_FALSE(pickup(1)->activeSelf());
    // The number stored is one more than the index, so pickup 1, named "t2", gives 2. Zero means
    // nothing has been taken yet.
    EXPECT_EQ(bonus->i, 2);
    EXPECT_TRUE(logged(*w, "t2"));
    EXPECT_TRUE(playing(bonus->sound));
    // This brings the time since the pickup was placed to about 19.85 s, just short of the delay;
    // the next 0.2 s goes past it.
    step(19.8f);
    EXPECT_FALSE(pickup(1)->activeSelf());
    step(0.2f);
    EXPECT_TRUE(pickup(1)->activeSelf());
}

// Only the last pickup is remembered: both delayed calls bring it back.
TEST_F(TimePickups, TwoPickupsWithinTwentySecondsBringBackOnlyTheLast) {
    build(1);
    take(0);
    step(5.0f);
    take(2);
    EXPECT_EQ(bonus->i, 3);
    step(15.0f);  // the first pickup's call
    EXPECT_TRUE(pickup(2)->activeSelf());
    EXPECT_FALSE(pickup(0)->activeSelf());
    // Switching the pickup off again by hand gives the second delayed call something to do;
    // otherwise its effect could not be seen.
    pickup(2)->setActive(false);
    step(5.1f);  // the second one's
    EXPECT_TRUE(pickup(2)->activeSelf());
    EXPECT_FALSE(pickup(0)->activeSelf());
    step(30.0f);
    EXPECT_FALSE(pickup(0)->activeSelf());
}

TEST_F(TimePickups, OtherTagsGiveNoTime) {
    build(2);
    // The name matches a real pickup and only the tag differs, so this shows that the tag decides.
    // No delayed call may be left waiting either.
    triggerAtPlayer("t1", "timer");
    step(0.1f);
    EXPECT_EQ(gm().timer, 100.0f);
    EXPECT_FALSE(bonus->isInvoking());
}

// ---- Money pickups and the remover ----

struct Money : PropWorld {
    eng::GameObject* coin = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        playerBox();
        player->addComponent<game::addpoint>();
        coin = triggerAt("Coin", "point", {0, 0, 40});
        step(kStep);
    }
    int dollars() { return w->prefs().getInt("Dollars"); }
};

TEST_F(Money, EveryEntryPaysTen) {
    w->prefs().setInt("Dollars", 35);
    for (int k = 1; k <= 3; ++k) {
        // The coin is not used up: it pays on each entry, so 35 becomes 45, 55 and 65. Moving it
        // away in between is what makes the next contact a new entry.
        coin->transform().setPosition(player->transform().position());
        step(0.05f);
        EXPECT_EQ(dollars(), 35 + 10 * k);
        coin->transform().setPosition({0, 0, 40});
        step(0.05f);
    }
    EXPECT_TRUE(logged(*w, "hhh"));
}

TEST_F(Money, OtherTagsPayNothing) {
    // "Point" differs from the paying tag "point" only in its capital letter, so the match has to
    // be case sensitive.
    triggerAtPlayer("Stop", "Point");
    step(0.1f);
    EXPECT_EQ(dollars(), 0);
}

TEST(Remover, ABelmoObjectEnteringIsSwitchedOff) {
    // The manager's state outlives a single test, and this test has no fixture to clear it, so it
    // is reset both here and at the end.
    game::GameManager::ResetForTests();
    auto w = test::makeWorld();
    eng::GameObject* zone = w->createObject("Remover");
    zone->addComponent<eng::BoxCollider>()->isTrigger = true;
    zone->addComponent<game::active>();
    auto dropIn = [&](const char* name, const char* tag) {
        eng::GameObject* g = w->createObject(name);
        g->setTag(tag);
        // With gravity off, the object stays where it was created, overlapping the zone, instead
        // of falling out of it.
        g->addComponent<eng::Rigidbody>()->useGravity = false;
        g->addComponent<eng::BoxCollider>();
        return g;
    };
    eng::GameObject* belmo = dropIn("Belmo", "belmo");
    eng::GameObject* other = dropIn("Other", "Player");
    test::run(*w, 0.1f);
    EXPECT_FALSE(belmo->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    game::GameManager::ResetForTests();
}

// The scenes name the props by these type names.
TEST(StageProps, EveryPropIsKnownToTheScenesByName) {
    auto w = test::makeWorld();
    eng::GameObject* g = w->createObject("Prop");
    // A null result would mean that the engine cannot create a component from that name, and a
    // scene naming it would lose the prop.
    for (const char* type : {"Bridg", "GateOpen", "resetpos", "rings_collect", "roller", "timerincrease",
                             "collisionmove", "active", "addpoint", "terrainGameOver"})
        EXPECT_NE(g->addComponent(type), nullptr) << type;
}

}  // namespace
}  // namespace cartprops_test
