/*
 * Drives the cash machine through its key methods and checks the flags in gm(), the numbered
 * panels and the texts that result. Control runs from the card at the slot to the PIN, then to a
 * fast-cash key or a typed amount, and last to a timed pay-out, with cancel as the way back. Later
 * keys depend on flags set by earlier ones, so tests of the later screens start with cardIn() or
 * pinAccepted(). Delays are checked by stepping simulated time to just before and just after the
 * moment they end.
 */
#include <string>
#include <vector>

#include "CashMachineFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/AtmTables.h"

namespace {

using atm_test::CashMachine;

// The one test that brings the card in through physics, so it covers the contact itself as well as
// the two phases after it: the swap of card for card1 at the contact, and the slide that ends with
// the PIN screen.
TEST_F(CashMachine, TheCardReachingTheSlotGoesInAndOpensThePinScreen) {
    // Slot and card as in the scene: the card's dynamic body without gravity reports the contact.
    slot->transform().setPosition({313.775f, -101.4f, -191.4f});
    slot->addComponent<eng::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    card->transform().setPosition({311.0f, -101.4f, -191.4f});
    card->addComponent<eng::BoxCollider>()->size = {0.4f, 0.3f, 0.1f};
    auto* body = card->addComponent<eng::Rigidbody>();
    body->useGravity = false;
    blink();
    step(0.1f);
    // The boxes start about 2.3 units apart, so at 5 units a second they touch roughly half a
    // second into the next step. That leaves the slide unfinished when the first checks run.
    body->setVelocity({5.0f, 0.0f, 0.0f});
    step(1.0f);

    EXPECT_FALSE(card->activeSelf());
    EXPECT_TRUE(card1->activeSelf());
    EXPECT_TRUE(atm->mask->activeSelf());
    EXPECT_FALSE(panel(3));
    // The hidden card is parked at the slot's coordinates, so these are read although the object
    // is inactive.
    const eng::Vec3 p = card->transform().position();
    EXPECT_FLOAT_EQ(p.x, game::kCardSlotX);
    EXPECT_FLOAT_EQ(p.z, game::kCardSlotZ);
    EXPECT_FALSE(gm().atmcardenter);  // still sliding in

    step(3.0f);
    EXPECT_TRUE(gm().atmcardenter);
    EXPECT_NEAR(card1->transform().localPosition().y, -0.05f, 1e-5f);
    EXPECT_FALSE(panel(0));
    EXPECT_TRUE(panel(1));
    EXPECT_FALSE(blink()->enabled());
}

// A moving body other than the card must not trigger the swap, however well it hits the slot. The
// swap is the first visible effect of an accepted contact, so the two objects' active states are
// enough to check.
TEST_F(CashMachine, OtherThingsAtTheSlotAreIgnored) {
    slot->addComponent<eng::BoxCollider>();
    eng::GameObject* note = obj("Note", true);
    note->setTag("cashpay");
    note->transform().setPosition({0, 0, -2});
    note->addComponent<eng::BoxCollider>();
    auto* body = note->addComponent<eng::Rigidbody>();
    body->useGravity = false;
    step(0.1f);
    body->setVelocity({0, 0, 4});
    step(1.0f);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_FALSE(card1->activeSelf());
}

// The PIN is judged by its length alone: 1234, 0000 and 9876 all pass, and gm().pincode holds the
// number of digits, not their value. A fifth digit is dropped, so 98765 still counts 4. Clear
// takes one digit back and stops at 0, as in 1CC. In 12C345K the count goes 1, 2, 1, 2, 3, 4 and
// OK accepts; 12C34K reaches only 3 and is refused.
TEST_F(CashMachine, PinKeySequences) {
    struct Case {
        const char* keys;  // digits as typed, 'K' the OK key, 'C' the clear key
        int pincode;
        bool accepted;
        bool notice;  // the wrong-PIN notice shown
        int stars;    // markers shown
    };
    const Case cases[] = {
        {"1234K", 4, true, false, 4},  {"0000K", 4, true, false, 4},  {"98765K", 4, true, false, 4},
        {"K", 0, false, false, 0},     {"7K", 0, false, true, 0},     {"123K", 0, false, true, 0},
        {"123C", 2, false, false, 2},  {"1CC", 0, false, false, 0},   {"12C34K", 0, false, true, 0},
        {"12C345K", 4, true, false, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keys);
        // The framework builds the world once per test, not per row, so it is rebuilt by hand
        // here. Without this the count, panels and markers of one row would leak into the next.
        TearDown();
        SetUp();
        cardIn();
        for (const char* c = k.keys; *c; ++c) {
            if (*c == 'K') atm->ok();
            else if (*c == 'C') atm->clear();
            else type(std::string(1, *c));
        }
        // A refused entry drops the count to 0 together with its markers, while OK on an empty
        // entry leaves everything alone and shows no notice.
        EXPECT_EQ(gm().pincode, k.pincode);
        EXPECT_EQ(gm().pincodeaccept, k.accepted);
        EXPECT_EQ(atm->invalid->activeSelf(), k.notice);
        EXPECT_EQ(panel(4), k.accepted);
        EXPECT_EQ(panel(1), !k.accepted);
        int shown = 0;
        for (auto& s : atm->stars) shown += s->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, k.stars);
        // The notice lasts about a second: still up at 0.9 s, gone by 1.1 s.
        if (k.notice) {
            step(0.9f);
            EXPECT_TRUE(atm->invalid->activeSelf());
            step(0.2f);
            EXPECT_FALSE(atm->invalid->activeSelf());
        }
    }
}

TEST_F(CashMachine, PinKeysNeedTheCardInsideAndTheZeroKeyIsLogged) {
    // Without the card inside, both a digit and OK must leave the count and the first marker
    // untouched.
    atm->pincode(1);
    atm->ok();
    EXPECT_EQ(gm().pincode, 0);
    EXPECT_FALSE(atm->stars[0]->activeSelf());
    cardIn();
    // The zero key passes 10, not 0. It counts as one digit like the others, and its argument also
    // appears as a line of its own in the log.
    atm->pincode(10);
    EXPECT_EQ(gm().pincode, 1);
    EXPECT_TRUE(atm->stars[0]->activeSelf());
    bool logged = false;
    for (const auto& l : w->log().lines()) logged = logged || l.text == "10";
    EXPECT_TRUE(logged);
}

// The pulse is an endless back-and-forth scale tween, so accepting the PIN has to end it
// explicitly and bring the key back to its normal size.
TEST_F(CashMachine, TheOkKeyPulsesAtFourDigitsAndSettlesWhenAccepted) {
    cardIn();
    type("123");
    EXPECT_EQ(eng::findTween(*atm->okbtn, eng::TweenKind::scale), nullptr);
    type("4");
    const eng::Tween* t = eng::findTween(*atm->okbtn, eng::TweenKind::scale);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->loopType(), eng::LoopType::pingPong);
    // OK is pressed while the pulse is under way, so the key must return from an in-between scale.
    // By 0.6 s later it has to be exactly 1 with no scale tween left.
    step(0.2f);
    atm->ok();
    step(0.6f);
    EXPECT_FLOAT_EQ(atm->okbtn->transform().localScale().x, 1.0f);
    EXPECT_EQ(eng::findTween(*atm->okbtn, eng::TweenKind::scale), nullptr);
}

// The typed text must equal the level's amount written as digits, so on level 5 "0100" is refused
// although its value is 100. On level 11 "50000" is cut to "5000" and fails against "500". A level
// without a table row keeps the starting amount 0, which is why "0" passes on level 3 and "100"
// fails on level 6.
TEST_F(CashMachine, TypedAmountsAreComparedAsText) {
    struct Case {
        int level;
        const char* typed;
        bool accepted;
        const char* shownWhileTyping;
    };
    const Case cases[] = {
        {5, "100", true, "100"},   {5, "0100", false, "0100"}, {5, "1000", false, "1000"},
        {7, "250", true, "250"},   {9, "350", true, "350"},    {11, "500", true, "500"},
        {11, "50000", false, "5000"},  // a fifth digit is ignored
        {12, "550", true, "550"},  {6, "100", false, "100"},   {3, "0", true, "0"},  // outside the table: 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(k.level) + " typed " + k.typed);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = k.level;
        pinAccepted();
        atm->current();
        atm->cashwithdraw();
        // The value 2 marks the typed way and 1 the fast-cash way; end() later picks the note
        // stacks by it.
        EXPECT_EQ(atm->cas, 2);
        EXPECT_TRUE(panel(7));
        type(k.typed);
        EXPECT_EQ(textOf(atm->amounttext), k.shownWhileTyping);
        atm->ok();
        EXPECT_EQ(gm().amountcompare, k.accepted);
        EXPECT_EQ(panel(8), k.accepted);
        EXPECT_EQ(panel(7), !k.accepted);
        EXPECT_EQ(atm->invalid1->activeSelf(), !k.accepted);
        // A refused amount empties both the text and its count, so the next digit starts a new
        // entry. The panel stays open and the notice is gone by 1.1 s.
        if (!k.accepted) {
            EXPECT_EQ(gm().amountcount, 0);
            EXPECT_EQ(textOf(atm->amounttext), "");
            step(1.1f);
            EXPECT_FALSE(atm->invalid1->activeSelf());
        }
    }
}

TEST_F(CashMachine, TheWithdrawalPromptNamesTheLevelsAmount) {
    for (const game::WithdrawalRow& r : game::kWithdrawalAmounts) {
        SCOPED_TRACE(r.level);
        // The world is deliberately shared by all rows here: each call must overwrite the amount
        // the previous row left in rntex.
        gm().i_CurrentLevel = r.level;
        atm->cashwithdraw();
        EXPECT_EQ(atm->rntex, r.amount);
        EXPECT_EQ(textOf(atm->showtext), "Enter This Amount $" + std::to_string(r.amount));
    }
    gm().i_CurrentLevel = 2;  // outside the table the amount stays
    atm->cashwithdraw();
    // This is the amount left by the last row visited in the loop, so the expected number depends
    // on the order of the table.
    EXPECT_EQ(atm->rntex, 550);
}

// Clear must keep the text and its count in step: "109" becomes "10" with count 2, and the next 0
// makes "100", which level 5 accepts.
TEST_F(CashMachine, ClearingTheTypedAmount) {
    gm().i_CurrentLevel = 5;
    pinAccepted();
    atm->cashwithdraw();
    type("109");
    atm->clear();
    EXPECT_EQ(textOf(atm->amounttext), "10");
    EXPECT_EQ(gm().amountcount, 2);
    type("0");
    atm->ok();
    EXPECT_TRUE(gm().amountcompare);
    // Accepted: digits no longer count.
    type("1");
    EXPECT_EQ(atm->enteredAmount, "100");
}

// Level 5 accepts key 2 and level 11 accepts key 3. The hint text and the hint panel are separate
// results: on level 5 the right key also writes the text but leaves the panel hidden, while on
// level 11 the right key writes nothing.
TEST_F(CashMachine, FastCashKeys) {
    struct Case {
        int level;
        int key;
        bool right;
        const char* hint;  // amounttext1 afterwards ("" untouched)
        bool hintPanel;
    };
    const Case cases[] = {
        {5, 2, true, "Enter This Amount $100", false},  {5, 1, false, "Enter This Amount $100", true},
        {5, 3, false, "Enter This Amount $100", true},  {11, 3, true, "", false},
        {11, 2, false, "Enter This Amount $500", true}, {11, 4, false, "Enter This Amount $500", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.level) + " key " + std::to_string(k.key));
        TearDown();
        SetUp();
        gm().i_CurrentLevel = k.level;
        pinAccepted();
        atm->current();
        atm->fastcash();
        EXPECT_EQ(atm->cas, 1);
        EXPECT_TRUE(panel(6));
        EXPECT_FALSE(panel(5));
        atm->fixamount(k.key);
        // The pressed key is stored even when it is wrong, since moneytag records the press and
        // amountcompare the verdict.
        EXPECT_EQ(atm->moneytag, k.key);
        EXPECT_EQ(gm().amountcompare, k.right);
        EXPECT_EQ(panel(8), k.right);
        EXPECT_EQ(panel(6), !k.right);
        EXPECT_EQ(textOf(atm->amounttext1), k.hint);
        EXPECT_EQ(atm->teximag->activeSelf(), k.hintPanel);
        EXPECT_EQ(atm->invalid2->activeSelf(), !k.right);
        // Two timings differ here: the wrong-key notice has gone after 2.1 s, but the hint panel
        // has no such limit.
        step(2.1f);
        EXPECT_FALSE(atm->invalid2->activeSelf());
        EXPECT_EQ(atm->teximag->activeSelf(), k.hintPanel);  // the hint stays
    }
}

// A wrong key must not lock the session. The required amount is already 500 after it, and the
// typed way can still be chosen and completed.
TEST_F(CashMachine, AWrongFastCashKeyLeavesTheTypedWithdrawalOpen) {
    gm().i_CurrentLevel = 11;
    pinAccepted();
    atm->current();
    atm->fastcash();
    atm->fixamount(1);
    EXPECT_EQ(atm->rntex, 500);
    atm->cashwithdraw();
    type("500");
    atm->ok();
    EXPECT_TRUE(gm().amountcompare);
}

// Where fast cash is not offered, the key leaves the choice panel open and cas at 0, and shows a
// message for about two seconds. Level 7 and level 12 do have a typed amount, so being in that
// table does not imply fast cash.
TEST_F(CashMachine, FastCashElsewhereIsNotOffered) {
    for (int level : {1, 6, 7, 12}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = level;
        pinAccepted();
        atm->current();
        atm->fastcash();
        EXPECT_EQ(atm->cas, 0);
        EXPECT_TRUE(panel(5));
        EXPECT_FALSE(panel(6));
        EXPECT_TRUE(atm->usewith->activeSelf());
        step(1.9f);
        EXPECT_TRUE(atm->usewith->activeSelf());
        step(0.2f);
        EXPECT_FALSE(atm->usewith->activeSelf());
        // The amount keys are wrong in every such level.
        atm->fixamount(2);
        EXPECT_FALSE(gm().amountcompare);
        EXPECT_FALSE(atm->teximag->activeSelf());
        EXPECT_TRUE(atm->invalid2->activeSelf());
        // The typed withdrawal still works from the same panel (the amount
        // outside the table is the 0 it started with).
        atm->cashwithdraw();
        // Typing whatever rntex holds fits all four levels: 250 on level 7, 550 on level 12 and 0
        // on levels 1 and 6.
        type(std::to_string(atm->rntex));
        atm->ok();
        EXPECT_TRUE(gm().amountcompare);
    }
}

// For typed amounts (cas 2) the sum picks the stacks: 100 to 400 in hundreds show stack 1, 500
// shows stack 2, and an extra 50 adds stack 0, as in 250, 350 and 550. The row with 150 and key 3
// shows none, so the key does not count there. For fast cash (cas 1) key k shows stack k - 1
// whatever the amount. With cas 0 nothing is shown.
TEST_F(CashMachine, NoteStacksByWayAndAmount) {
    struct Case {
        int cas;
        int amount;   // rntex
        int moneytag;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {2, 100, 0, {1}},    {2, 200, 0, {1}},    {2, 300, 0, {1}}, {2, 400, 0, {1}}, {2, 250, 0, {0, 1}},
        {2, 350, 0, {0, 1}}, {2, 500, 0, {2}},    {2, 550, 0, {0, 2}}, {2, 0, 0, {}},  {2, 150, 3, {}},
        {1, 100, 1, {0}},    {1, 500, 2, {1}},    {1, 0, 3, {2}},   {1, 0, 4, {3}},   {1, 0, 0, {}},
        {0, 100, 2, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.cas) + "/" + std::to_string(k.amount) + "/" + std::to_string(k.moneytag));
        TearDown();
        SetUp();
        // The three inputs are set directly and end() is called on its own, which allows
        // combinations the screens would not lead to.
        atm->cas = k.cas;
        atm->rntex = k.amount;
        atm->moneytag = k.moneytag;
        atm->end();
        std::vector<int> shown;
        for (int c = 0; c < 4; ++c)
            if (atm->cash[c]->activeSelf()) shown.push_back(c);
        EXPECT_EQ(shown, k.shown);
        // The slide of the notes' parent starts even when no stack was chosen.
        EXPECT_NE(eng::findTween(*atm->money, eng::TweenKind::move), nullptr);
    }
}

TEST_F(CashMachine, ThePayOutHandsTheControlsBackAfterItsSlides) {
    gm().i_CurrentLevel = 8;
    // Cleared first, so that finding it set at the end proves the hand-back did it.
    gm().b_IsTimeEnable = false;
    pinAccepted();
    atm->current();
    atm->cashwithdraw();
    type("300");
    atm->ok();
    // The waits add up to 7.5 s. This stops at 7.4 s, and the 0.2 s step further down crosses the
    // moment.
    step(3.0f + 0.5f + 2.0f + 2.0f - 0.1f);
    EXPECT_EQ(gm().arrowcount, 0);
    EXPECT_TRUE(card->activeSelf());       // came out after 3 s
    EXPECT_FALSE(card1->activeSelf());
    EXPECT_TRUE(atm->cash[1]->activeSelf());  // notes out after 3.5 s
    EXPECT_FALSE(gm().b_IsTimeEnable);
    step(0.2f);
    EXPECT_EQ(gm().arrowcount, 1);
    EXPECT_TRUE(gm().b_IsTimeEnable);
    for (int k : {0, 1, 2, 5, 6, 7, 8}) EXPECT_TRUE(atm->controls[k]->activeSelf()) << k;
    for (int k : {3, 4}) EXPECT_FALSE(atm->controls[k]->activeSelf()) << k;
    EXPECT_NEAR(atm->money->transform().localPosition().y, -1.6f, 1e-5f);
    EXPECT_NEAR(atm->paper->transform().localPosition().y, -1.25f, 1e-5f);
    EXPECT_NEAR(card->transform().localPosition().y, 0.0f, 1e-5f);
}

// Cancel ends the session only after about three seconds: at 2.9 s the card still counts as
// inside, at 3.1 s it is out and the PIN is forgotten.
TEST_F(CashMachine, CancelWithTheCardInsideGivesItBackAndAsksThePinAgain) {
    gm().i_CurrentLevel = 9;
    // Switched off beforehand, so that finding it enabled later shows the card's return did it.
    blink()->setEnabled(false);
    pinAccepted();
    atm->current();
    atm->cashwithdraw();
    type("35");
    atm->cancle();
    step(2.9f);
    EXPECT_TRUE(gm().atmcardenter);
    step(0.2f);
    EXPECT_FALSE(gm().atmcardenter);
    EXPECT_FALSE(gm().pincodeaccept);
    EXPECT_EQ(gm().pincode, 0);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_FALSE(card1->activeSelf());
    for (int k : {0, 3}) EXPECT_TRUE(panel(k)) << k;
    for (int k : {1, 4, 5, 6, 7}) EXPECT_FALSE(panel(k)) << k;
    EXPECT_TRUE(blink()->enabled());
    EXPECT_EQ(atm->enteredAmount, "35");  // kept, with its count
    EXPECT_EQ(gm().amountcount, 2);
    EXPECT_TRUE(atm->stars[3]->activeSelf());  // the markers are left as they were

    // In again: the PIN is asked for before anything else.
    atm->pincode(1);
    // With the card out, a digit reaches neither the PIN nor the amount, so the count of 2 stands.
    EXPECT_EQ(gm().amountcount, 2);
    cardIn();
    // The same key method serves both entries. With the PIN no longer accepted, this digit goes to
    // the PIN and the old "35" stays as it is.
    atm->pincode(1);
    EXPECT_EQ(gm().pincode, 1);
    EXPECT_EQ(atm->enteredAmount, "35");
}

// With no card inside there is nothing to give back, so cancel only lets the pulse run out. The
// card is still near 0.85 about a second and a half later, and rests at exactly 0.75 by 2.05 s.
TEST_F(CashMachine, CancelBeforeTheCardIsInOnlyEndsItsPulse) {
    step(0.1f);  // start: the pulse
    ASSERT_NE(eng::findTween(*card, eng::TweenKind::scale), nullptr);
    atm->cancle();
    step(1.45f);
    EXPECT_NEAR(card->transform().localScale().x, 0.85f, 0.01f);
    step(0.1f);
    EXPECT_NEAR(card->transform().localScale().x, 0.85f, 0.02f);
    step(0.5f);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(card->transform().localScale().y, 0.75f);
    EXPECT_EQ(eng::findTween(*card, eng::TweenKind::scale), nullptr);
    EXPECT_TRUE(panel(0));
    EXPECT_FALSE(gm().atmcardenter);
}

TEST_F(CashMachine, CancelAfterTheAmountWasAcceptedIsIgnored) {
    gm().i_CurrentLevel = 5;
    pinAccepted();
    atm->current();
    atm->fastcash();
    atm->fixamount(2);
    // One second into the pay-out the card is still inside, so only the accepted amount can make
    // cancel do nothing. The 8 s afterwards outlast both a three-second return and the 7.5 s
    // pay-out.
    step(1.0f);
    atm->cancle();
    step(8.0f);
    EXPECT_TRUE(gm().atmcardenter);  // nothing gave the card back through belmo
    EXPECT_TRUE(gm().pincodeaccept);
    EXPECT_EQ(gm().arrowcount, 1);
    EXPECT_TRUE(atm->cash[1]->activeSelf());  // key 2: the second stack
}

// Runs the steps directly on a component whose scene fields were never filled, so a step that used
// a missing object without checking would fail here.
TEST_F(CashMachine, MissingSceneObjectsAreSkipped) {
    eng::GameObject* bare = w->createObject("BareSlot");
    auto* a = bare->addComponent<game::atmcard>();
    // Level 11 makes key 3 the right one below, so the accepting branch runs too.
    gm().i_CurrentLevel = 11;
    step(0.1f);
    a->belmo1();
    for (int d : {1, 2, 3, 4}) a->pincode(d);
    a->ok();
    a->current();
    a->fastcash();
    a->fixamount(3);
    a->final();
    a->end();
    a->ending();
    a->free();
    a->cancle();
    a->belmo();
    a->belmo2();
    step(1.0f);
    EXPECT_EQ(gm().arrowcount, 1);
}

}  // namespace
