// The ramming arena: the player's car taking enemy rams through its trigger, and the win point's intro and exit.
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/combat/CombatTables.h"
#include "game/combat/enemyhealth.h"
#include "game/combat/moveup.h"
#include "support/VehicleEndFixture.h"

namespace {

using levelflow_test::VehicleEnd;

// Every slot's bar, fire and car; the win point with its camera, its `win`
// object and the level-1 arrow. Cars are held kinematic as the scene has them.
struct Arena : VehicleEnd {
    game::enemyhealth* health = nullptr;
    game::moveup* point = nullptr;
    eng::GameObject* cam = nullptr;
    eng::GameObject* win = nullptr;
    eng::GameObject* arrow = nullptr;
    std::vector<eng::GameObject*> slotCars;  // by slot

    void SetUp() override { build(2); }
    void build(int level) {
        // Must come first: it provides the world and the player that everything below is attached
        // to.
        VehicleEnd::SetUp();
        gm().i_CurrentLevel = level;
        health = player->addComponent<game::enemyhealth>();
        // The fixture outlives a rebuild, so without this the pointers of the previous build would
        // stay at the front and shift every slot.
        slotCars.clear();
        for (int s = 0; s < game::combat::kArenaSlots; ++s) {
            eng::GameObject* bar = w->createObject("Bar" + std::to_string(s));
            health->barfilling.push_back(bar->addComponent<eng::Image>());
            health->fire.push_back(w->createObject("Fire" + std::to_string(s), nullptr, false));
            eng::GameObject* car = w->createObject("Car" + std::to_string(s));
            auto* rb = car->addComponent<eng::Rigidbody>();
            rb->useGravity = false;
            rb->isKinematic = true;
            slotCars.push_back(car);
            // Slot 0, the only enemy of level 1, is left out of this list, so slot s sits at index
            // s - 1: slot 6 is entry 5.
            if (s > 0) health->cars.push_back(car);
        }
        player->getComponent<eng::Rigidbody>()->isKinematic = true;
        cam = w->createObject("ArenaCam");
        cam->addComponent<eng::Camera>();
        win = w->createObject("Win");
        arrow = w->createObject("Arrow", nullptr, false);
        eng::GameObject* wp = w->createObject("WinPoint");
        health->winpoint = wp;
        point = wp->addComponent<game::moveup>();
        point->camer = cam;
        point->win = win;
        point->arrow = arrow;
        // The player takes entry 0, so slot s sits at entry s + 1. Level 2's slots 1 and 2 are
        // entries 2 and 3, the numbers the intro test uses.
        point->car.push_back(player);
        for (eng::GameObject* c : slotCars) point->car.push_back(c);
        // Lets the new components start. The intro's move already exists when build returns.
        step(levelflow_test::kStep);
    }
    void rebuild(int level) {
        TearDown();
        build(level);
    }

    float bar(int slot) const { return health->barfilling.at(slot)->fillAmount; }
    void setBar(int slot, float v) { health->barfilling.at(slot)->fillAmount = v; }
    // An enemy's car runs into the player's trigger.
    void ram(int k) { health->onTriggerEnter(thing("Rammer", ("enemy" + std::to_string(k)).c_str())); }
    // An entry whose tag names no arena enemy changes no bar but still runs the win rule, which
    // makes it the way to test that rule alone.
    void touch(const char* tag = "Untagged") { health->onTriggerEnter(thing("Thing", tag)); }
    static bool kinematic(const eng::GameObject* g) { return g->getComponent<eng::Rigidbody>()->isKinematic; }
    const eng::Tween* winMove() const { return eng::findTween(*win, eng::TweenKind::move); }
    // Both the renderer and the button have to be on, since a button that is only drawn or only
    // clickable does not count as shown.
    bool pauseShown() const {
        const eng::GameObject* p = w->find("PauseBtn");
        return p->getComponent<eng::MeshRenderer>()->enabled() && p->getComponent<eng::SpriteButton>()->enabled();
    }
    // The exit has been asked for since the intro ended.
    bool exiting() const { return cam->activeSelf(); }
    // The intro lasts 5 s and uses the same camera as the exit. A test has to get past it before
    // exiting() can tell the two apart.
    void finishIntro() { step(5.1f); }
    // Compares whole lines, so a search for "1" does not also count a line such as "10".
    int logged(const std::string& line) const {
        int n = 0;
        for (const auto& l : w->log().lines()) n += l.text == line ? 1 : 0;
        return n;
    }
};

TEST_F(Arena, RamDamageByLevelEnemyAndTheCarsSpeed) {
    struct Case {
        int level, enemy;
        float carspeed, loss;
    };
    // The pairs at 40 and 40.01 show that the fast case starts strictly above 40. Level 10's enemy
    // 3 loses 0.333 at 40 already.
    const Case cases[] = {
        {1, 1, 40.0f, 0.25f},    {1, 1, 40.01f, 0.333f},  {2, 2, 40.0f, 0.25f},   {2, 1, 40.01f, 0.333f},
        {4, 1, 40.0f, 0.25f},    {4, 1, 40.01f, 0.33f},   {4, 2, 40.01f, 0.333f}, {5, 3, 40.0f, 0.25f},
        {7, 2, 40.01f, 0.333f},  {8, 4, 40.0f, 0.25f},    {10, 3, 40.0f, 0.333f}, {10, 4, 40.01f, 0.333f},
        {12, 1, 40.0f, 0.333f},  {12, 5, 40.01f, 0.5f},
        // Level 12's enemy 4 is the reverse of the other rows.
        {12, 4, 40.01f, 0.25f},  {12, 4, 40.0f, 0.333f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " enemy " << c.enemy << " at " << c.carspeed);
        rebuild(c.level);
        health->carspeed = c.carspeed;
        const int s = game::combat::arenaSlot(c.level, c.enemy);
        // Stops here if the level has no such enemy, because the slot is used as an index below.
        ASSERT_GE(s, 0);
        ram(c.enemy);
        EXPECT_FLOAT_EQ(bar(s), 1.0f - c.loss);
        for (int other = 0; other < game::combat::kArenaSlots; ++other)
            if (other != s) {
                EXPECT_FLOAT_EQ(bar(other), 1.0f) << "slot " << other;
            }
    }
}

TEST_F(Arena, FourFastRamsOrFourSlowOnesEmptyABar) {
    for (float speed : {40.0f, 41.0f}) {
        rebuild(2);
        health->carspeed = speed;
        // Three slow rams take 0.75 and three fast ones 0.999, so even at the higher speed a
        // sliver of 0.001 is left and a fourth ram is needed. That one overshoots, and the bar has
        // to read 0, not a negative value.
        for (int k = 0; k < 3; ++k) ram(1);
        EXPECT_GT(bar(1), 0.0f) << speed;
        ram(1);
        EXPECT_FLOAT_EQ(bar(1), 0.0f) << speed;
    }
}

TEST_F(Arena, AFireShowsOnTheNextFrameOnceTheBarIsBelowItsThreshold) {
    struct Case {
        int level, enemy;
        float before;  // the bar before a ram of 0.25
        bool fire;
    };
    const Case cases[] = {
        {2, 1, 0.54f, true},   // 0.29: below 0.3
        {2, 1, 0.56f, false},  // 0.31
        {4, 1, 0.54f, false},  // enemies 1 and 2 of levels 4 to 12 burn below 0.25
        {4, 2, 0.49f, true},   // 0.24
        {5, 3, 0.54f, true},   // enemy 3 keeps 0.3
        {8, 4, 0.56f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " enemy " << c.enemy << " from " << c.before);
        rebuild(c.level);
        const int s = game::combat::arenaSlot(c.level, c.enemy);
        // carspeed keeps its initial value here, at which a ram costs 0.25 in each of these rows.
        setBar(s, c.before);
        ram(c.enemy);
        EXPECT_FALSE(health->fire.at(s)->activeSelf());
        step(levelflow_test::kStep);
        EXPECT_EQ(health->fire.at(s)->activeSelf(), c.fire);
    }
}

TEST_F(Arena, AnEmptiedEnemyIsHeldCountedOnceAndTakenAwayThreeSecondsLater) {
    rebuild(5);
    // Enemy 2 of level 5 has slot 6. One ram of 0.25 brings its bar to exactly 0.
    setBar(6, 0.25f);
    ram(2);
    EXPECT_TRUE(kinematic(slotCars[6]));
    EXPECT_EQ(gm().enemy, 1);
    EXPECT_EQ(logged("1"), 1);  // level 5 and above log the count
    step(levelflow_test::kStep);
    EXPECT_TRUE(health->fire.at(6)->activeSelf());
    // Put out by hand, so that its burning after the next ram can only come from that ram.
    health->fire.at(6)->setActive(false);
    ram(2);  // empty already: counted no more, but it burns again
    EXPECT_EQ(gm().enemy, 1);
    step(levelflow_test::kStep);
    EXPECT_TRUE(health->fire.at(6)->activeSelf());
    // The two single steps since the kill count towards the three seconds as well: 2.9 s more
    // still falls short of them, and another 0.1 s goes past.
    step(2.9f);
    EXPECT_TRUE(slotCars[6]->activeSelf());
    step(0.1f);
    EXPECT_FALSE(slotCars[6]->activeSelf());
    // The neighbouring car stays, which would show a list index that is off by one.
    EXPECT_TRUE(slotCars[5]->activeSelf());
}

TEST_F(Arena, LevelTwoIsWonAtTheSecondKillAndEveryLaterEntryRunsTheExitAgain) {
    finishIntro();
    for (int k : {1, 2}) {
        // 0.1 is less than the smallest loss of 0.25, so one ram empties the bar. In level 2 the
        // slot and the enemy number are the same.
        setBar(k, 0.1f);
        ram(k);
    }
    EXPECT_EQ(gm().enemy, 2);
    EXPECT_TRUE(exiting());
    EXPECT_EQ(logged("ok"), 1);
    EXPECT_FALSE(pauseShown());
    ASSERT_NE(winMove(), nullptr);
    // The exit moves the win object to 14, the intro to 15.68, so the height tells which of the
    // two moves is running.
    EXPECT_FLOAT_EQ(winMove()->to().y, 14.0f);
    step(5.1f);
    EXPECT_FALSE(exiting());
    EXPECT_FLOAT_EQ(cam->getComponent<eng::Camera>()->depth, -2.0f);
    EXPECT_FALSE(anyDialog());  // the arena ends nothing itself
    // The count still stands at 2, so even an entry by an untagged thing meets the win rule again
    // and restarts the exit.
    touch();
    EXPECT_TRUE(exiting());
    EXPECT_NE(winMove(), nullptr);
}

TEST_F(Arena, TheWinRuleByTheKillCountsRange) {
    struct Case {
        int level, enemy;
        bool exit;
    };
    // More kills are not always enough: level 4 is won with 2 but not with 3, level 7 with 3 but
    // not with 4, and level 10 with 4 but not with 5. Level 11 is won with neither 4 nor 5.
    const Case cases[] = {
        {2, 2, true},  {2, 1, false}, {3, 2, true},  {4, 2, true},  {4, 3, false}, {5, 3, true},
        {5, 2, false}, {6, 3, true},  {7, 3, true},  {7, 4, false}, {8, 4, true},  {9, 4, true},
        {10, 4, true}, {10, 5, false}, {11, 4, false}, {11, 5, false}, {12, 5, true}, {12, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " with " << c.enemy);
        rebuild(c.level);
        finishIntro();
        gm().enemy = c.enemy;
        // Setting the count does nothing by itself; the rule runs only when something enters the
        // trigger.
        touch();
        EXPECT_EQ(exiting(), c.exit);
    }
}

TEST_F(Arena, AnEnemyTheLevelLacksChangesNoBarButTheWinRuleStillRuns) {
    rebuild(4);
    gm().enemy = 2;  // counted elsewhere
    finishIntro();
    ram(3);
    for (int s = 0; s < game::combat::kArenaSlots; ++s) EXPECT_FLOAT_EQ(bar(s), 1.0f);
    EXPECT_TRUE(exiting());
}

TEST_F(Arena, TheArmedCombatTagsAreNotArenaEnemies) {
    finishIntro();
    // Tags are compared with their case: the arena's enemies are "enemy1" and so on, in lower
    // case.
    touch("Enemy1");
    touch("Enemy");
    for (int s = 0; s < game::combat::kArenaSlots; ++s) EXPECT_FLOAT_EQ(bar(s), 1.0f);
}

TEST_F(Arena, LevelOneEndsOnItsOneBarAtEveryEntryWithoutCounting) {
    rebuild(1);
    finishIntro();
    // Below the loss of 0.25, so the ram that follows empties the only bar.
    setBar(0, 0.2f);
    ram(1);
    EXPECT_EQ(gm().enemy, 0);
    EXPECT_TRUE(exiting());
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FALSE(slotCars[0]->activeSelf());
    // The intro had released this car, so it is the ram that holds it again.
    EXPECT_TRUE(kinematic(slotCars[0]));
    step(5.1f);
    EXPECT_FALSE(exiting());
    // The bar is empty already, yet the entry runs the exit once more. Level 1 looks at the bar
    // and not at the kill count.
    ram(1);
    EXPECT_TRUE(exiting());
}

TEST_F(Arena, TheIntroRaisesTheWinObjectAndThenLetsTheLevelsCarsGo) {
    struct Case {
        int level, first, last;  // entries of `car` released
    };
    // Level 3 has an empty range, 0 to -1: no enemy's car is released there.
    const Case cases[] = {{1, 1, 1}, {2, 2, 3}, {5, 6, 8}, {8, 12, 15}, {12, 20, 24}, {3, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        rebuild(c.level);
        const eng::Tween* t = winMove();
        ASSERT_NE(t, nullptr);
        EXPECT_FLOAT_EQ(t->to().y, 15.68f);
        EXPECT_TRUE(t->isLocal());
        EXPECT_EQ(t->easeType(), eng::EaseType::easeInCubic);
        EXPECT_FLOAT_EQ(t->length(), 5.0f);
        // Switched off by hand, so that finding it on later shows that the end of the intro
        // switches it on.
        w->find("PauseBtn")->getComponent<eng::SpriteButton>()->setEnabled(false);
        step(4.9f);
        EXPECT_TRUE(cam->activeSelf());
        EXPECT_TRUE(kinematic(player));
        step(0.2f);
        EXPECT_FALSE(cam->activeSelf());
        EXPECT_TRUE(pauseShown());
        EXPECT_FALSE(kinematic(player));
        // Goes through all slots, because the cars of the other levels have to stay held.
        for (int e = 1; e <= game::combat::kArenaSlots; ++e)
            EXPECT_EQ(kinematic(slotCars[e - 1]), !(e >= c.first && e <= c.last)) << "entry " << e;
    }
}

TEST_F(Arena, ShortArraysAreSkipped) {
    rebuild(12);
    // Level 12's five enemies have slots 19 to 23, so a length of 20 keeps the bar and fire of
    // enemy 1 only. The three cars left belong to slots 1 to 3, and the point's list keeps just
    // the player.
    health->barfilling.resize(20);
    health->fire.resize(20);
    health->cars.resize(3);
    point->car.resize(1);
    finishIntro();
    for (int k = 1; k <= 5; ++k)
        for (int n = 0; n < 5; ++n) ram(k);
    // Longer than the three seconds after which an emptied enemy's car is taken away, so that step
    // runs against the short list too.
    step(4.0f);
    EXPECT_EQ(gm().enemy, 1);  // only enemy 1's bar is there
    EXPECT_TRUE(slotCars[19]->activeSelf());  // and its car is past the end of the list
}

}  // namespace
