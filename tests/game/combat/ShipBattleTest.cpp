// The ship battle: cannonballs striking the targets, the two ships' health and the hub they drive.
#include <cmath>

#include "engine/packages/vehicles/AiCarController.h"
#include "engine/packages/vehicles/AiCarDriver.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Graphic.h"
#include "game/combat/LevelComplete.h"
#include "game/combat/shiphealth.h"
#include "game/vehicles/ship/ShipFixture.h"

namespace {

using ship_test::Hub;

// Two target ships with a body, a box, the computer car controller and its
// driver; both health components share the scene's lists, as the scene must.
struct Battle : Hub {
    eng::GameObject* ship1 = nullptr;
    eng::GameObject* ship2 = nullptr;
    game::shiphealth* health1 = nullptr;
    game::shiphealth* health2 = nullptr;
    eng::GameObject* enemyBars = nullptr;
    eng::GameObject* cannonGroup = nullptr;
    eng::GameObject* blast = nullptr;
    eng::RefList<eng::GameObject> shipGroups;
    eng::RefList<eng::GameObject> fires;
    eng::RefList<eng::GameObject> markers;

    void SetUp() override { build(7); }
    void build(int level) {
        Hub::SetUp();
        gm().i_CurrentLevel = level;
        // i is 1 in ship mode and 2 in cannon mode. In level 7 a hit lowers a ship's bar only in
        // cannon mode, so the fixture starts there.
        gm().i = 2;
        // An inactive parent keeps the blast template itself out of play; only its clones appear
        // in the scene, where blasts() counts them.
        eng::GameObject* templates = w->createObject("Templates", nullptr, false);
        blast = w->createObject("Blast", templates);
        enemyBars = w->createObject("EnemyBars");
        cannonGroup = w->createObject("CannonPanel");
        shipGroups = groups(4);
        // These lists belong to the fixture and survive a rebuild, so they have to be emptied
        // before the new objects are added.
        fires.clear();
        markers.clear();
        for (int k = 0; k < 2; ++k) {
            fires.push_back(w->createObject("ShipFire" + std::to_string(k), nullptr, false));
            markers.push_back(w->createObject("ShipMarker" + std::to_string(k)));
        }
        eng::GameObject* bodies[2] = {w->createObject("Body1"), w->createObject("Body2")};
        // Projectile is the tag of ship 1 and Projectile1 that of ship 2. The table of strikes
        // picks the struck ship by this tag.
        ship1 = target("passangership1", "Projectile", {0, 0, 100});
        ship2 = target("passangership2", "Projectile1", {30, 0, 100});
        health1 = healthOf(ship1, "Bar1", bodies);
        health2 = healthOf(ship2, "Bar2", bodies);
        step(levelflow_test::kStep);
    }
    void rebuild(int level) {
        TearDown();
        build(level);
    }

    eng::GameObject* target(const char* name, const char* tag, eng::Vec3 at) {
        eng::GameObject* g = w->createObject(name);
        g->setTag(tag);
        g->transform().setPosition(at);
        auto* rb = g->addComponent<eng::Rigidbody>();
        // Without gravity the upward speed that lift() reads comes from the push alone, and the
        // round mass makes it easy to work out.
        rb->useGravity = false;
        rb->mass = 1000.0f;
        g->addComponent<eng::BoxCollider>();
        g->addComponent<eng::AiCarController>();
        g->addComponent<eng::AiCarDriver>();
        return g;
    }
    // Both components get the same two bodies, markers, fires and control groups and differ only
    // in their own bar. Which entry a sinking touches therefore depends on the ship, not on the
    // lists.
    game::shiphealth* healthOf(eng::GameObject* g, const char* barName, eng::GameObject* const* bodies) {
        auto* h = g->addComponent<game::shiphealth>();
        h->bar = w->createObject(barName, enemyBars)->addComponent<eng::Image>();
        h->playerbar = hub->playerbar;
        h->toop = cannonGroup;
        h->enemybar = enemyBars;
        h->controls = shipGroups;
        h->one = bodies[0];
        h->two = bodies[1];
        h->arr = markers;
        h->fires = fires;
        return h;
    }

    // A cannonball strikes an object at a point of it.
    eng::GameObject* strike(eng::GameObject* struck) {
        eng::GameObject* ball = w->createObject("Cannonball");
        auto* lc = ball->addComponent<game::LevelComplete>();
        lc->Explosion = blast;
        // The collision is put together by hand and passed to the handler, so no ball has to fly.
        // The contact lies one unit beside the ship's centre.
        eng::Collision c;
        c.gameObject = struck;
        c.rigidbody = struck->getComponent<eng::Rigidbody>();
        eng::ContactPoint p;
        p.point = struck->transform().position() + eng::Vec3(1, 0, 0);
        c.contacts.push_back(p);
        lc->onCollisionEnter(c);
        // The ball has only been asked to go at this point, so callers check that request before
        // they step the world.
        return ball;
    }
    eng::GameObject* thingTagged(const char* tag) {
        eng::GameObject* g = w->createObject(std::string("Thing-") + tag);
        g->setTag(tag);
        return g;
    }
    float bar(const game::shiphealth* h) const { return h->bar->fillAmount; }
    // All three parts have to be off; a ship with only some of them off does not count as wrecked.
    bool wrecked(const eng::GameObject* g) const {
        return !g->getComponent<eng::BoxCollider>()->enabled() && !g->getComponent<eng::AiCarDriver>()->enabled() &&
               !g->getComponent<eng::AiCarController>()->enabled();
    }
    int blasts() const {
        int n = 0;
        for (eng::GameObject* r : w->roots()) n += r->name() == "Blast(Clone)" ? 1 : 0;
        return n;
    }
    float lift(const eng::GameObject* g) { return g->getComponent<eng::Rigidbody>()->velocity().y; }
};

TEST_F(Battle, AStrikeByLevelTagAndMode) {
    struct Case {
        int level;
        const char* tag;
        int i;
        float addedTime;
        float bar1, bar2;
        bool fire1, fire2;  // the ships' burning effects
        bool hubFire;       // the hub's fire was asked for (after its end of the part)
        bool won;
        bool wreck;         // the struck target's hit kit and push (level 2)
    };
    // Level 2 is won by a hit on ship 1 in either mode. In levels 7 and 10, ship mode asks for the
    // hub's fire, while cannon mode takes 0.4 from the struck ship's bar and lights its fire.
    // There a hit on ship 2 adds 5 to the timer, and in level 2 a hit on ship 1 does. Level 5
    // reacts to none of it.
    const Case cases[] = {
        {2, "Projectile", 1, 5, 1, 1, false, false, true, true, true},
        {2, "Projectile", 2, 5, 1, 1, false, false, true, true, true},
        {2, "Projectile1", 1, 0, 1, 1, false, false, false, false, false},
        {2, "Projectile1", 2, 0, 1, 1, false, false, false, false, false},
        {7, "Projectile", 1, 0, 1, 1, false, false, true, false, false},
        {7, "Projectile", 2, 0, 0.6f, 1, true, false, false, false, false},
        {7, "Projectile1", 1, 5, 1, 1, false, false, true, false, false},
        {7, "Projectile1", 2, 5, 1, 0.6f, false, true, false, false, false},
        {10, "Projectile", 1, 0, 1, 1, false, false, true, false, false},
        {10, "Projectile", 2, 0, 0.6f, 1, true, false, false, false, false},
        {10, "Projectile1", 1, 5, 1, 1, false, false, true, false, false},
        {10, "Projectile1", 2, 5, 1, 0.6f, false, true, false, false, false},
        {5, "Projectile", 1, 0, 1, 1, false, false, false, false, false},
        {5, "Projectile", 2, 0, 1, 1, false, false, false, false, false},
        {5, "Projectile1", 1, 0, 1, 1, false, false, false, false, false},
        {5, "Projectile1", 2, 0, 1, 1, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " " << c.tag << " i " << c.i);
        rebuild(c.level);
        gm().i = c.i;
        // Read after the rebuild, so that only the time added by the strike is compared.
        const float timer = gm().timer;
        eng::GameObject* struck = std::string(c.tag) == "Projectile" ? ship1 : ship2;
        eng::GameObject* ball = strike(struck);
        // The ball ends in every row, even in those where the hit changes nothing else.
        EXPECT_TRUE(ball->isDestroyRequested());
        EXPECT_FLOAT_EQ(gm().timer, timer + c.addedTime);
        EXPECT_FLOAT_EQ(bar(health1), c.bar1);
        EXPECT_FLOAT_EQ(bar(health2), c.bar2);
        EXPECT_EQ(fires[0]->activeSelf(), c.fire1);
        EXPECT_EQ(fires[1]->activeSelf(), c.fire2);
        EXPECT_EQ(hub->fir, c.hubFire);
        if (c.hubFire) {
            EXPECT_TRUE(frozen());
            EXPECT_FALSE(hudOn());
            // Ship mode hides the cannon button; cannon mode (level 2 only) hides the ship button.
            EXPECT_EQ(on(hub->topobtn), c.i != 1);
            EXPECT_EQ(on(hub->shipbtn), c.i == 1);
        } else {
            EXPECT_TRUE(hudOn());
        }
        EXPECT_EQ(gm().gamewin, c.won);
        EXPECT_EQ(wrecked(struck), c.wreck);
        EXPECT_EQ(blasts(), c.wreck ? 1 : 0);
        step(0.05f);
        EXPECT_EQ(lift(struck) > 1.0f, c.wreck);  // 200000 over one step on 1000 kg: 4 m/s
        // One strike takes 0.4 at most, so no bar is emptied and no kill is counted, not even in
        // level 2, where the ship is wrecked.
        EXPECT_EQ(gm().enemy, 0);
        EXPECT_FALSE(shown("LevelCompleteDialog"));  // level 2 goes on through the hub's hand-over
    }
}

TEST_F(Battle, TheThirdCountedHitSinksAShipAndItsEndFollowsThreeQuartersOfASecondLater) {
    strike(ship1);
    strike(ship1);
    // 1 - 0.4 - 0.4 leaves about 0.2, with a small rounding error. The third hit takes more than
    // is left, and the bar has to stop at exactly 0.
    EXPECT_NEAR(bar(health1), 0.2f, 1e-6f);
    EXPECT_FALSE(wrecked(ship1));
    EXPECT_EQ(gm().enemy, 0);
    strike(ship1);
    EXPECT_FLOAT_EQ(bar(health1), 0.0f);
    EXPECT_EQ(gm().enemy, 1);
    EXPECT_TRUE(wrecked(ship1));
    EXPECT_EQ(blasts(), 1);
    EXPECT_TRUE(w->log().contains("jfoj1"));
    step(0.05f);
    EXPECT_GT(lift(ship1), 1.0f);  // 100000 over one step on 1000 kg: 2 m/s
    // 0.05 s and 0.65 s make 0.7 s, just short of the three quarters; the next 0.1 s passes them.
    step(0.65f);
    EXPECT_TRUE(health1->one->activeSelf());
    step(0.1f);
    EXPECT_FALSE(health1->one->activeSelf());
    EXPECT_TRUE(fires[0]->activeSelf());
    // The sunk ship's marker reads as null in the fixture's own list, while that of ship 2 is
    // still there.
    EXPECT_EQ(markers.at(0), nullptr);
    EXPECT_NE(markers.at(1), nullptr);
    EXPECT_FALSE(gm().gamewin);  // one of two
    EXPECT_TRUE(enemyBars->activeSelf());
}

TEST_F(Battle, HitsOnShipTwoAddTimeLightItsFireThroughShipOneAndSinkIt) {
    const float timer = gm().timer;
    for (int k = 0; k < 3; ++k) strike(ship2);
    // Three hits at 5 each. The hit that sinks the ship adds its time like the others.
    EXPECT_FLOAT_EQ(gm().timer, timer + 15.0f);
    EXPECT_TRUE(fires[1]->activeSelf());
    EXPECT_FALSE(fires[0]->activeSelf());
    EXPECT_EQ(gm().enemy, 1);
    EXPECT_TRUE(wrecked(ship2));
    EXPECT_TRUE(w->log().contains("jfoj"));
    step(0.8f);
    // Ship 2 has both bodies assigned but may hide only the second one.
    EXPECT_FALSE(health2->two->activeSelf());
    EXPECT_TRUE(health2->one->activeSelf());
    EXPECT_EQ(markers.at(1), nullptr);
}

TEST_F(Battle, ShipTwoIsPushedHarderInLevelTen) {
    for (int level : {7, 10}) {
        SCOPED_TRACE(level);
        rebuild(level);
        for (int k = 0; k < 3; ++k) strike(ship2);
        step(0.05f);
        // 150000 * 0.02 / 1000 gives 3 m/s in level 10, and 100000 gives 2 m/s in level 7. The
        // tolerance of 0.05 is far smaller than that difference.
        EXPECT_NEAR(lift(ship2), (level == 10 ? 150000.0f : 100000.0f) * 0.02f / 1000.0f, 0.05f);
    }
}

TEST_F(Battle, BothShipsSunkWinTheLevelThroughTheHub) {
    for (int k = 0; k < 3; ++k) strike(ship1);
    // Long enough for the first ship's end to run while the count is still 1, so it cannot win the
    // level.
    step(1.0f);
    for (int k = 0; k < 3; ++k) strike(ship2);
    EXPECT_EQ(gm().enemy, 2);
    // The count is 2 at once, but the win waits for the second ship's end: 0.7 s is too early and
    // 0.8 s is past it.
    step(0.7f);
    EXPECT_FALSE(gm().gamewin);
    step(0.1f);
    EXPECT_TRUE(gm().gamewin);
    EXPECT_FALSE(enemyBars->activeSelf());
    EXPECT_FALSE(on(hub->playerbar));  // the hub's end of the ship part in level 7
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
}

TEST_F(Battle, TwoSinkingsWithinThreeQuartersOfASecondOpenOneDialog) {
    for (int k = 0; k < 3; ++k) strike(ship1);
    // The first end comes 0.75 s after the first sinking and finds the count at 2 already. The
    // second comes 0.3 s later and finds 2 again, but must not open the dialog a second time.
    step(0.3f);
    for (int k = 0; k < 3; ++k) strike(ship2);
    step(2.0f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
    EXPECT_EQ(cues(), 1);
}

TEST_F(Battle, ASunkShipLosesOnlyTheCannonballOfALaterHit) {
    for (int k = 0; k < 3; ++k) strike(ship1);
    for (int k = 0; k < 3; ++k) strike(ship2);
    // Read after the six sinking hits, so the time that ship 2's three hits added is not part of
    // the comparison.
    const float timer = gm().timer;
    eng::GameObject* late1 = strike(ship1);
    eng::GameObject* late2 = strike(ship2);
    // In ship mode a hit on a ship still afloat would ask for the hub's fire; on a sunk one it
    // must not.
    gm().i = 1;
    strike(ship1);
    strike(ship2);
    EXPECT_TRUE(late1->isDestroyRequested());
    EXPECT_TRUE(late2->isDestroyRequested());
    EXPECT_EQ(gm().enemy, 2);
    EXPECT_FLOAT_EQ(gm().timer, timer);
    // One blast for each sinking and none for the four later hits.
    EXPECT_EQ(blasts(), 2);
    EXPECT_FALSE(hub->fir);
}

TEST_F(Battle, WaterAndRoadEndACannonballAndOtherTagsLeaveItInPlay) {
    struct Case {
        const char* tag;
        bool ends;
    };
    // The last row differs from ship 1's tag only in its first letter: tags are compared with
    // their case.
    for (Case c : {Case{"water", true}, Case{"road", true}, Case{"Untagged", false}, Case{"Player", false},
                   Case{"projectile", false}}) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(strike(thingTagged(c.tag))->isDestroyRequested(), c.ends);
    }
    EXPECT_FLOAT_EQ(bar(health1), 1.0f);
}

TEST_F(Battle, TheLostBattleHidesTheWorkedControlsOnceTheLevelIsOpen) {
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        rebuild(7);
        gm().i = i;
        // Called directly, without lowering any bar first, so only the ending itself is under
        // test.
        health1->gameover();
        EXPECT_TRUE(w->log().contains("bjdcndc"));
        EXPECT_EQ(gm().popcheck, 1);
        EXPECT_TRUE(gm().gameover);
        EXPECT_FALSE(on(hub->playerbar));
        EXPECT_FALSE(hudOn());
        // Ship mode scales the ship's control groups to zero and leaves the cannon panel; cannon
        // mode switches the panel off and leaves the groups at full scale.
        for (const auto& g : shipGroups) EXPECT_EQ(scaleOf(g), i == 1 ? 0.0f : 1.0f);
        EXPECT_EQ(cannonGroup->activeSelf(), i == 1);
        EXPECT_TRUE(shown("GameOverDialog"));
    }
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        rebuild(7);
        hold(h);
        // The call has to leave the level as it is when it is already won, paused or out of time.
        health2->gameover();
        EXPECT_FALSE(gm().gameover);
        EXPECT_TRUE(hudOn());
        EXPECT_FALSE(shown("GameOverDialog"));
    }
}

TEST_F(Battle, MissingShipsListsAndHubAreSkipped) {
    health1->fires.clear();
    health1->arr.clear();
    health1->one = nullptr;
    health2->bar = nullptr;
    w->destroy(w->find("GamePlay")->getComponent<game::controlshide>());
    // Carries out the removal of the hub component, so the strikes below run without it.
    step(levelflow_test::kStep);
    // One hit more than a ship needs to sink, so a strike on a sunk ship is covered as well.
    for (int k = 0; k < 4; ++k) {
        strike(ship1);
        strike(ship2);
    }
    step(1.0f);
    // Only ship 1 is counted: without a bar, ship 2 has nothing to empty and never sinks.
    EXPECT_EQ(gm().enemy, 1);
    gm().i = 1;
    strike(ship1);
    w->destroy(ship1);
    w->destroy(ship2);
    // The ships have to be gone before the next strikes, which hit other things that carry the
    // ships' tags.
    step(levelflow_test::kStep);
    gm().i = 2;
    strike(thingTagged("Projectile"));
    strike(thingTagged("Projectile1"));
    // Gives anything still delayed time to run without the ships. Nothing is checked after it: the
    // test passes by getting to the end.
    step(1.0f);
}

}  // namespace
