/*
 * Drives the pickup cycle, the taking of pickups, the firing buttons and the bullet counter with
 * scripted random draws and simulated time. The Pickups fixture adds helpers to the armed scene
 * that find a pickup by kind and spot, queue a draw and hand a pickup's collider straight to the
 * collector's trigger handler, so no test has to drive the car into anything. Counter extends it
 * with a text object carrying the bullet counter. A draw has to be queued before the step that
 * uses it; the checks then read the counts in gm() and which objects are active.
 */
#include "ArmedFixture.h"
#include "game/combat/remainshoot.h"

namespace combat_test {
namespace {

struct Pickups : Armed {
    // Which pickup shows: kind 0 missile, 1 bullets, 2 health, at a spot.
    eng::GameObject* pickup(int kind, int spot) const {
        const eng::RefList<eng::GameObject>& list = kind == 0 ? collect->missile : kind == 1 ? collect->fire : collect->health;
        return list.at(spot);
    }
    // Walks three spots of each of the three kinds, so every list needs at least three entries. It
    // reads each object's own active flag, not that of its parents.
    int shownCount() const {
        int n = 0;
        for (int kind = 0; kind < 3; ++kind)
            for (int spot = 0; spot < 3; ++spot) n += pickup(kind, spot)->activeSelf() ? 1 : 0;
        return n;
    }
    // The next cycle draw: a kind and a spot.
    void draw(int kind, int spot) { w->random().script({(kind + 0.5) / 3.0, (spot + 0.5) / 3.0}); }
    // Calls the handler directly, so a pickup can be taken even while it is hidden, as the table
    // of amounts below does.
    void touch(eng::GameObject* p) { collect->onTriggerEnter(*p->getComponent<eng::Collider>()); }
    // Runs whole frames and stops at the first one at or after t, so the callers aim 0.05 s past
    // the moment they want to see.
    void until(float t) {
        while (now() < t) frame();
    }
    bool playing(eng::GameObject* g) const { return g->getComponent<eng::AudioSource>()->isPlaying(); }
};

TEST_F(Pickups, AmountsByLevel) {
    struct Case {
        int level;
        int bullets, missiles;
    };
    // Missiles are half the bullets in every row. The amounts do not simply grow with the level:
    // level 6 gives 8 bullets, level 9 is back at 4. Level 0 gives nothing.
    for (Case c : {Case{0, 0, 0}, Case{1, 4, 2}, Case{2, 6, 3}, Case{5, 6, 3}, Case{6, 8, 4}, Case{9, 4, 2},
                   Case{13, 6, 3}, Case{24, 8, 4}, Case{25, 10, 5}, Case{30, 10, 5}}) {
        SCOPED_TRACE(c.level);
        // A fresh build per row puts both counts back to zero and clears what the last taking left
        // behind.
        build(c.level);
        touch(pickup(1, 0));
        // This counts although a bullet pickup was taken a moment ago: taking one kind does not
        // block another.
        touch(pickup(0, 2));
        EXPECT_EQ(gm().shoot, c.bullets);
        EXPECT_EQ(gm().missile, c.missiles);
    }
}

TEST_F(Pickups, ACycleShowsAPickupAtFifteenHidesItAtFortyFiveAndTheNextAtSeventy) {
    // Queues 0.5 and about 0.833, the middles of the second and third thirds, so rounding cannot
    // tip the draw into a neighbouring kind or spot.
    draw(1, 2);
    step(14.9f);
    EXPECT_EQ(shownCount(), 0);
    step(0.2f);
    EXPECT_TRUE(pickup(1, 2)->activeSelf());
    EXPECT_TRUE(playing(pickup(1, 2)));
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(collect->no, 1);
    EXPECT_EQ(collect->fir, 2);
    // Queued while the first pickup still shows. The hiding at 45 s must use up no random number,
    // or the pickup at 70 s would be a different one.
    draw(2, 0);
    step(29.8f);  // to 44.9
    EXPECT_TRUE(pickup(1, 2)->activeSelf());
    step(0.2f);
    EXPECT_EQ(shownCount(), 0);
    step(24.8f);  // to 69.9
    EXPECT_EQ(shownCount(), 0);
    step(0.2f);
    EXPECT_TRUE(pickup(2, 0)->activeSelf());
}

TEST_F(Pickups, TakingAPickupGivesItOnceAndStartsAnotherChain) {
    draw(1, 0);
    eng::GameObject* p = pickup(1, 0);
    while (!p->activeSelf()) frame();
    // The cycle's chain counts from here and the pickup's own chain from the touch 0.1 s later.
    // That gap keeps their steps apart: the cycle draws at cycle + 55, and the other chain hides
    // that same pickup at taken + 55, which is cycle + 55.1.
    const float cycle = now();
    step(0.1f);
    const float taken = now();
    touch(p);
    EXPECT_EQ(gm().shoot, 4);
    EXPECT_TRUE(gm().fireempty);
    EXPECT_FALSE(p->activeSelf());
    EXPECT_TRUE(playing(collector));
    EXPECT_TRUE(w->find("ShootBtn")->activeSelf());
    // A second bullet pickup before the next cycle step gives nothing and stays.
    eng::GameObject* again = pickup(1, 1);
    again->setActive(true);
    touch(again);
    EXPECT_EQ(gm().shoot, 4);
    EXPECT_TRUE(again->activeSelf());
    again->setActive(false);
    // The pickup's own chain draws 25 s after it while the cycle's chain goes on:
    // each step acts on the latest draw.
    draw(0, 1);
    until(taken + 25.05f);
    EXPECT_TRUE(pickup(0, 1)->activeSelf());
    until(cycle + 30.05f);  // the cycle's withdrawal
    EXPECT_FALSE(pickup(0, 1)->activeSelf());
    draw(2, 2);
    until(cycle + 55.05f);  // the cycle's next step
    EXPECT_TRUE(pickup(2, 2)->activeSelf());
    until(taken + 55.05f);  // the pickup chain's withdrawal, 30 s after its draw
    EXPECT_FALSE(pickup(2, 2)->activeSelf());
}

TEST_F(Pickups, OnlyTheCollectorTaggedCollectCounts) {
    collector->setTag("Untagged");
    touch(pickup(1, 0));
    EXPECT_EQ(gm().shoot, 0);
    // The refused touch must not have used up the taking, since the same pickup gives its full 4
    // bullets now.
    collector->setTag("Collect");
    touch(pickup(1, 0));
    EXPECT_EQ(gm().shoot, 4);
}

TEST_F(Pickups, AHealthPickupFillsTheBarWhateverItWas) {
    for (float was : {0.0f, 0.2f, 0.9f}) {
        SCOPED_TRACE(was);
        build(1);
        // No frame may run between this and the touch: with the bar at 0, the next frame would
        // decide the level as lost.
        playerBar().fillAmount = was;
        touch(pickup(2, 1));
        EXPECT_FLOAT_EQ(playerBar().fillAmount, 1.0f);
    }
}

TEST_F(Pickups, LowHealthShowsAHealthPickupForFifteenSeconds) {
    collect->cancelInvoke();  // no cycle step in between
    frame();
    // 0.25 has an exact float value, so this tests the boundary itself and not a value near it.
    playerBar().fillAmount = 0.25f;
    frame();
    EXPECT_EQ(shownCount(), 0);  // below 0.25 only
    // One number is enough because the kind is fixed to health and only the spot is drawn: 0.5
    // falls in the middle third, spot 1.
    w->random().script({0.5});
    playerBar().fillAmount = 0.2f;
    frame();
    EXPECT_TRUE(pickup(2, 1)->activeSelf());
    EXPECT_TRUE(collect->check);
    frame();
    EXPECT_EQ(shownCount(), 1);  // once per cycle step
    // The withdrawal hides the last draw's kind: health, at the low-health spot.
    collect->no = 2;
    step(14.9f);
    EXPECT_TRUE(pickup(2, 1)->activeSelf());
    step(0.2f);
    EXPECT_FALSE(pickup(2, 1)->activeSelf());
}

TEST_F(Pickups, ButtonsHideAtZeroOncePerEmptying) {
    frame();
    EXPECT_FALSE(w->findIncludingInactive("ShootBtn")->activeSelf());
    EXPECT_FALSE(w->findIncludingInactive("MissileBtn")->activeSelf());
    touch(pickup(1, 0));
    touch(pickup(0, 0));
    frame();
    EXPECT_TRUE(w->find("ShootBtn")->activeSelf());
    EXPECT_TRUE(w->find("MissileBtn")->activeSelf());
    EXPECT_EQ(collect->shoottext->text, "4");
    EXPECT_EQ(collect->missiletext->text, "2");
    // A press takes two bullets, so two presses bring 4 down to 0, while the single missile fired
    // next leaves one of two.
    for (int k = 0; k < 2; ++k) gun->shoot();
    gun->SpawnProjectile1();
    frame();
    EXPECT_TRUE(w->findIncludingInactive("MissileBtn")->activeSelf());
    EXPECT_FALSE(w->findIncludingInactive("ShootBtn")->activeSelf());
    // The flag went up when the bullets were taken and comes down with the hiding. While it is
    // down, a count of 0 hides nothing more.
    EXPECT_FALSE(gm().fireempty);
    gun->SpawnProjectile1();
    frame();
    EXPECT_FALSE(w->findIncludingInactive("MissileBtn")->activeSelf());
    EXPECT_FALSE(gm().missempty);
    // Shown by hand, it stays: the hiding is once per emptying.
    w->findIncludingInactive("ShootBtn")->setActive(true);
    frame();
    EXPECT_TRUE(w->find("ShootBtn")->activeSelf());
}

TEST_F(Pickups, NoPressTakesACountBelowZero) {
    // One bullet is fewer than the two a press takes, so the first press has to stop at 0 and not
    // reach -1.
    gm().shoot = 1;
    gm().missile = 0;
    gun->shoot();
    gun->shoot();
    gun->SpawnProjectile();
    gun->ok = true;
    gun->shootcount();
    gun->SpawnProjectile1();
    EXPECT_EQ(gm().shoot, 0);
    EXPECT_EQ(gm().missile, 0);
    frame();
    EXPECT_EQ(collect->shoottext->text, "0");
}

struct Counter : Pickups {
    game::remainshoot* counter = nullptr;
    eng::TextMesh* text = nullptr;
    void SetUp() override {
        Pickups::SetUp();
        eng::GameObject* g = w->createObject("ShootCount");
        text = g->addComponent<eng::TextMesh>();
        counter = g->addComponent<game::remainshoot>();
        counter->shoot = text;
    }
};

TEST_F(Counter, TwoDigitsWhiteAboveThreeRedAtThreeOrLess) {
    struct Case {
        int shoot;
        const char* text;
        eng::Color color;
    };
    for (Case c : {Case{12, "12", eng::Color::white()}, Case{4, "04", eng::Color::white()},
                   Case{3, "03", eng::Color::red()}, Case{1, "01", eng::Color::red()}}) {
        SCOPED_TRACE(c.shoot);
        gm().shoot = c.shoot;
        frame();
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color, c.color);
    }
    gm().shoot = 0;
    // Green is a colour the counter sets in none of the rows above, so finding it after the frame
    // shows that the colour was not written.
    text->color = eng::Color::green();
    frame();
    EXPECT_EQ(text->text, "00");
    EXPECT_EQ(text->color, eng::Color::green());  // left alone at 0
}

TEST_F(Counter, GameOverOnceWhenTheBulletsRunOut) {
    step(2.0f);
    EXPECT_FALSE(shown("GameOverDialog"));  // a level starts at 0: nothing to lose yet
    gm().shoot = 2;
    // The counter has to see bullets on some frame before their absence means a loss, so this
    // frame must come before the press that uses both.
    frame();
    gun->shoot();
    step(2.0f);
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_EQ(cues(), 1);  // once, not every frame at 0
    // Refilled (after a continue) and emptied again: a second report.
    gm().shoot = 4;
    frame();
    gm().shoot = 0;
    step(1.0f);
    EXPECT_EQ(cues(), 2);
}

TEST_F(Counter, NoGameOverOverAWonLevel) {
    gm().shoot = 1;
    frame();
    gm().enemy = 2;  // the last bullet's kill wins
    gm().shoot = 0;
    step(2.0f);
    EXPECT_FALSE(shown("GameOverDialog"));
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

}  // namespace
}  // namespace combat_test
