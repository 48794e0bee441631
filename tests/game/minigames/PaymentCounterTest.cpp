// The payment counter: the level's amount and the banknote drops that pay it.
#include <vector>

#include "engine/physics/Collision.h"
#include "game/minigames/CashTables.h"
#include "support/MinigameFixture.h"

namespace {

using eng::Vec3;
using minigames_test::Minigame;

// Drops are reported to the counter by hand, so the payment rules run without pointer or physics,
// except in the last test, which drags the banknote for real.
struct PaymentCounter : Minigame {
    game::recipt* r = nullptr;
    game::Drag1* note = nullptr;

    void open(int level) {
        // The counter takes its amount and first picture from the level, so the level is set
        // before the counter is made.
        gm().i_CurrentLevel = level;
        r = &counter();
        note = &banknote();
        step(0.05f);
    }
    std::string shownText() const { return r->cashamount->text; }
    // The pictures switched on, by index.
    std::vector<int> shownPictures() const {
        std::vector<int> on;
        // Reads six slots, so it is not for use once amountimg has been shortened.
        for (int k = 0; k < 6; ++k)
            if (active(r->amountimg[k])) on.push_back(k);
        return on;
    }
    // A drop as the counter's collider reports it.
    void touch(const char* tag = "cashpay") {
        // The tag lasts for this one report; restoring "cashpay" keeps a foreign tag from spoiling
        // the next drop.
        note->gameObject()->setTag(tag);
        eng::Collision c;
        c.gameObject = note->gameObject();
        r->onCollisionEnter(c);
        note->gameObject()->setTag("cashpay");
    }
    // A new drag of the banknote (clearing the counted drop), then its drop.
    void dragAndDrop() {
        // In play the frames of a banknote drag clear this flag. The counter sets it when it takes
        // a drop, and ignores touches while it is set.
        gm().checkcount = false;
        touch();
    }
    bool paid() { return gm().gamewin; }
};

struct AmountCase {
    int level, amount, picture;
};

TEST_F(PaymentCounter, EachLevelAsksItsAmountUnderItsPulsingPicture) {
    // The picture goes with the size of the first drop, not with the total: 0 where 50 comes off
    // first, 1 where 100 does, 2 for the single 500 of level 12.
    const AmountCase cases[] = {{1, 50, 0},  {2, 100, 1},  {3, 200, 1}, {4, 250, 0},  {5, 50, 0},   {6, 150, 0},
                                {7, 200, 1}, {8, 250, 0},  {9, 300, 1}, {10, 350, 0}, {11, 450, 0}, {12, 500, 2}};
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.level);
        open(c.level);
        EXPECT_EQ(r->totalamount, c.amount);
        EXPECT_EQ(shownText(), "Pay Amount  $" + std::to_string(c.amount));
        EXPECT_EQ(shownPictures(), std::vector<int>{c.picture});
        const eng::Tween* pulse = eng::findTween(*r->amountimg[c.picture], eng::TweenKind::scale);
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->loopType(), eng::LoopType::pingPong);
        EXPECT_FLOAT_EQ(pulse->length(), 1.5f);
        // z is compared with itself, so just x and y are checked.
        EXPECT_EQ(pulse->to(), Vec3(0.55f, 0.55f, pulse->to().z));
        EXPECT_FALSE(active(r->timesound));
        w->destroy(r->gameObject());
        w->destroy(note->gameObject());
        frame();
    }
}

struct DropCase {
    int level;
    // After each counted drop but the last: the amount left and the picture shown.
    std::vector<std::pair<int, int>> steps;
};

TEST_F(PaymentCounter, DropsPayStepByStepAndTheLastWinsTheLevel) {
    // An empty list means that one drop pays everything, as with the 500 of level 12. Level 11
    // goes 450, 400, 300, 200, 100 and needs a fifth drop to reach 0.
    const std::vector<DropCase> cases = {
        {1, {}},
        {2, {}},
        {3, {{100, 3}}},
        {4, {{200, 1}, {100, 3}}},
        {5, {}},
        {6, {{100, 1}}},
        {7, {{100, 3}}},
        {8, {{200, 1}, {100, 3}}},
        {9, {{200, 3}, {100, 4}}},
        {10, {{300, 1}, {200, 3}, {100, 4}}},
        {11, {{400, 1}, {300, 3}, {200, 4}, {100, 5}}},
        {12, {}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        open(c.level);
        int k = 0;
        for (auto [left, picture] : c.steps) {
            dragAndDrop();
            EXPECT_EQ(r->totalamount, left) << "drop " << k;
            EXPECT_EQ(shownPictures(), std::vector<int>{picture}) << "drop " << k;
            EXPECT_EQ(gm().cashcount, ++k);
            EXPECT_FALSE(active(r->indicate));
            EXPECT_TRUE(active(r->cashhand));
            EXPECT_TRUE(r->part->getComponent<eng::ParticleSystem>()->isPlaying());
            EXPECT_FALSE(paid());
        }
        dragAndDrop();
        EXPECT_TRUE(paid());
        EXPECT_EQ(r->totalamount, 0);
        EXPECT_TRUE(shownPictures().empty());
        EXPECT_FALSE(active(r->cashhand));
        EXPECT_FALSE(active(r->indicate));
        // The winning drop is not counted: after level 11's five drops cashcount is 4.
        EXPECT_EQ(gm().cashcount, k);
        // The level-complete cue (level 10's dialog is the game-complete one).
        step(0.9f);
        // The cue comes about a second after the last drop: not yet at 0.9, there at 1.1.
        EXPECT_EQ(cues(), 0);
        step(0.2f);
        EXPECT_FALSE(active(r->part));
        EXPECT_EQ(cues(), 1);
        TearDown();
    }
}

TEST_F(PaymentCounter, ATouchWithoutANewDragIsNotCountedNorIsAnotherTag) {
    open(11);
    touch("atmcard");
    EXPECT_EQ(r->totalamount, 450);
    EXPECT_FALSE(gm().checkcount);
    dragAndDrop();
    EXPECT_EQ(r->totalamount, 400);
    // checkcount is still set from the drop above, so neither touch pays.
    touch();
    touch();
    EXPECT_EQ(r->totalamount, 400);
    EXPECT_EQ(gm().cashcount, 1);
}

TEST_F(PaymentCounter, AfterThePaymentAnotherDragAndDropRepeatsThePaidStep) {
    open(3);
    dragAndDrop();
    dragAndDrop();
    step(1.1f);
    ASSERT_TRUE(shown("LevelCompleteDialog"));
    const int cuesBefore = cues();
    // Cleared by hand so that the check below shows the paid step setting it again.
    gm().gamewin = false;
    dragAndDrop();
    EXPECT_TRUE(paid());
    EXPECT_EQ(gm().cashcount, 1);
    EXPECT_EQ(r->totalamount, 0);
    step(1.1f);
    // The guard runs again; the dialog is shown once.
    EXPECT_EQ(cues(), cuesBefore);
}

TEST_F(PaymentCounter, OutsideTheCashLevelsTheCounterAsksNothingAndDropsChangeNothing) {
    open(13);
    EXPECT_EQ(shownText(), "Pay Amount  $0");
    EXPECT_TRUE(shownPictures().empty());
    dragAndDrop();
    dragAndDrop();
    step(1.5f);
    EXPECT_FALSE(paid());
    // The drop is taken although nothing is owed: the flag is set, but the hint stays on and no
    // win follows.
    EXPECT_TRUE(gm().checkcount);
    EXPECT_TRUE(active(r->indicate));
    EXPECT_FALSE(shown("LevelCompleteDialog"));
}

TEST_F(PaymentCounter, MissingPicturesHandAndEffectAreSkipped) {
    open(11);
    r->amountimg.resize(2);
    r->cashhand = nullptr;
    r->indicate = nullptr;
    r->part = nullptr;
    r->cashamount = nullptr;
    // Level 11 needs five drops, and after the first its pictures are 1, 3, 4 and 5; with two
    // slots left the last three do not exist.
    for (int k = 0; k < 5; ++k) dragAndDrop();
    EXPECT_TRUE(paid());
    step(1.1f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

// The whole way: the banknote dragged by the pointer until it touches the counter.
TEST_F(PaymentCounter, ADraggedBanknoteThatReachesTheCounterPaysAStep) {
    areaCamera();
    open(6);
    const Vec3 from = world(note->gameObject());
    mouseDrag(from, world(r->gameObject()), 0.5f);
    step(0.1f);
    EXPECT_EQ(r->totalamount, 100);
    // Lying on the counter without a new drag pays nothing more.
    step(0.5f);
    EXPECT_EQ(r->totalamount, 100);
    // The banknote has to leave and come back: a collision is reported on a new contact, and the
    // drag frames clear the flag that blocks a second payment.
    mouseDrag(world(note->gameObject()), from, 0.5f);
    mouseDrag(from, world(r->gameObject()), 0.5f);
    step(0.1f);
    EXPECT_TRUE(paid());
}

}  // namespace
