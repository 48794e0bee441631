/*
 * Runs a cash withdrawal as a chain of screen panels, key presses and slides. The stage is not
 * stored in one place: it follows from the flags atmcardenter, pincodeaccept and amountcompare in
 * the shared GameManager, which the key methods read before they act. Steps that must wait for a
 * slide are passed to the tween by name and run when it ends. Both ways of withdrawal join at
 * cardOut(), after which final(), end(), ending() and free() follow one another, while cancelling
 * an inserted card leads through belmo() back to the first panel.
 */
#include "game/minigames/atmcard.h"

#include <string>

#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/tween/TweenService.h"
#include "game/effects/BlinkEffect.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/AtmTables.h"
#include "game/minigames/ServiceSteps.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr float kCardOutY = -1.475f;  // card1's local y once it has come out
constexpr float kCardInY = -0.05f;
constexpr float kSlideSeconds = 3.0f;

void pulse(const eng::Ref<eng::GameObject>& g, float size, float seconds, bool loop) {
    if (!g) return;
    eng::TweenArgs args{{"x", size}, {"y", size}, {"time", seconds}, {"islocal", true},
                        {"easetype", eng::EaseType::linear}};
    if (loop) args.set("looptype", eng::LoopType::pingPong);
    eng::scaleTo(*g, args);
}

std::string amountPrompt(int amount) { return kAmountPrompt + std::to_string(amount); }

}  // namespace

// With no object there is no tween, so the step named in then does not run either and the chain
// stops at that point.
void atmcard::slide(const eng::Ref<eng::GameObject>& g, float y, float seconds, const char* then) {
    if (!g) return;
    eng::TweenArgs args{{"y", y}, {"time", seconds}, {"islocal", true}, {"easetype", eng::EaseType::linear}};
    if (then) {
        args.set("oncomplete", then);
        args.set("oncompletetarget", gameObject());
    }
    eng::moveTo(*g, args);
}

// With both flags clear neither stage holds, and the digit, clear and OK keys do nothing.
bool atmcard::pinStage() const {
    const GameManager& gm = GameManager::Instance();
    return gm.atmcardenter && !gm.pincodeaccept;
}

// Starts with the accepted PIN, so it already holds while the account and withdrawal panels are
// up.
bool atmcard::amountStage() const { return GameManager::Instance().pincodeaccept; }

void atmcard::setBlink(bool on) {
    if (eng::GameObject* t = text.at(2))
        if (auto* b = t->getComponent<BlinkEffect>()) b->setEnabled(on);
}

void atmcard::start() { pulse(card, 0.85f, 1.5f, true); }

void atmcard::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag("atmcard")) return;
    log().info("log");
    setActive(card, false);
    // The draggable card is moved while hidden, so that it is in this position when final() or
    // belmo() shows it again.
    if (card) card->transform().setPosition({kCardSlotX, kCardSlotY, kCardSlotZ});
    setActive(card1, true);
    setActive(mask, true);
    setActive(text[3], false);
    // atmcardenter is set by belmo1() and not here, so the PIN stage opens only when this
    // three-second slide is over.
    slide(card1, kCardInY, kSlideSeconds, "belmo1");
}

void atmcard::belmo1() {
    GameManager::Instance().atmcardenter = true;
    setActive(text[0], false);
    setActive(text[1], true);
    setBlink(false);
}

void atmcard::pincode(int digit) {
    GameManager& gm = GameManager::Instance();
    const bool isDigit = digit >= 1 && digit <= 10;
    if (pinStage()) {
        // The digits themselves are not kept: any four pass.
        if (gm.pincode < 4) ++gm.pincode;
        if (gm.pincode == 4) pulse(okbtn, 1.1f, 0.5f, true);
        // The count has gone up already, so the third digit lights star 2; a fifth press leaves
        // the count at 4 and lights star 3 again.
        if (isDigit) setActive(stars[gm.pincode - 1], true);
        if (digit == 10) log().info("10");
    } else if (amountStage() && !gm.amountcompare && gm.amountcount <= 3) {
        ++gm.amountcount;
        // Key 10 stands for zero: 10 % 10 gives '0', while 7 gives '7', so the keys 1, 10, 10
        // build "100".
        if (isDigit) enteredAmount += static_cast<char>('0' + digit % 10);
        setText(amounttext, enteredAmount);
    }
}

void atmcard::clear() {
    GameManager& gm = GameManager::Instance();
    if (pinStage()) {
        if (gm.pincode >= 1 && gm.pincode <= 4) {
            // The last star goes dark before the count drops: from 3, star 2 is switched off and 2
            // digits remain.
            setActive(stars[gm.pincode - 1], false);
            --gm.pincode;
        }
    } else if (amountStage()) {
        if (gm.amountcount >= 1 && gm.amountcount <= 4) {
            // A key outside 1 to 10 counted without a character: never cut past the text.
            const auto keep = static_cast<std::size_t>(gm.amountcount - 1);
            if (enteredAmount.size() > keep) enteredAmount.resize(keep);
            setText(amounttext, enteredAmount);
            --gm.amountcount;
        }
    }
}

void atmcard::ok() {
    GameManager& gm = GameManager::Instance();
    if (pinStage()) {
        log().info(std::to_string(gm.pincode));
        // OK takes exactly four digits; one to three are wiped with a notice lasting a second, and
        // with none the key does nothing.
        if (gm.pincode == 4) {
            pulse(okbtn, 1.0f, 0.5f, false);
            gm.pincodeaccept = true;
            setActive(text[1], false);
            setActive(text[4], true);
        } else if (gm.pincode >= 1) {
            gm.pincode = 0;
            setActive(stars, {0, 1, 2, 3}, false);
            setActive(invalid, true);
            invoke("wait", 1.0f);
        }
    } else if (amountStage()) {
        // Compared as text: "0100" is not 100.
        if (enteredAmount == std::to_string(rntex)) {
            // From here on further digits and cancle() are ignored while the card slides out.
            gm.amountcompare = true;
            setActive(text[7], false);
            setActive(text[8], true);
            cardOut();
        } else {
            setActive(invalid1, true);
            invoke("wait1", 1.0f);
            enteredAmount.clear();
            setText(amounttext, enteredAmount);
            // clear() cuts the text by this count, so text and count have to be reset together.
            gm.amountcount = 0;
        }
    }
}

void atmcard::cardOut() { slide(card1, kCardOutY, kSlideSeconds, "final"); }

void atmcard::current() {
    setActive(text[4], false);
    setActive(text[5], true);
}

void atmcard::fastcash() {
    // A level without a fast-cash row gets a two-second notice and stays on this panel; cas is set
    // only when there is a row.
    if (fastCash(GameManager::Instance().i_CurrentLevel)) {
        cas = 1;
        setActive(text[5], false);
        setActive(text[6], true);
    } else {
        setActive(usewith, true);
        invoke("useother", 2.0f);
    }
}

void atmcard::cashwithdraw() {
    cas = 2;
    log().info("kk");
    // When the level has no withdrawal amount, rntex keeps its earlier value, and that is what is
    // shown and later compared.
    if (auto amount = withdrawalAmount(GameManager::Instance().i_CurrentLevel)) rntex = *amount;
    log().info(std::to_string(rntex));
    setText(showtext, amountPrompt(rntex));
    setActive(text[5], false);
    setActive(text[7], true);
}

void atmcard::fixamount(int key) {
    GameManager& gm = GameManager::Instance();
    if (key >= 1 && key <= 4) moneytag = key;
    const FastCashRow* row = fastCash(gm.i_CurrentLevel);
    const bool right = row && moneytag == row->key;
    if (right) {
        // Level 5's amount is also the one a typed withdrawal would ask for.
        if (gm.i_CurrentLevel == 5) {
            rntex = row->hint;
            setText(amounttext1, amountPrompt(rntex));
        }
        gm.amountcompare = true;
        setActive(text[6], false);
        setActive(text[8], true);
        cardOut();
        return;
    }
    // The hint needs the level's row; without one only the wrong-key notice shows, and both cases
    // leave the panel open for another try.
    if (row) {
        setActive(teximag, true);
        rntex = row->hint;
        setText(amounttext1, amountPrompt(rntex));
    }
    setActive(invalid2, true);
    invoke("notj", 2.0f);
}

void atmcard::final() {
    setActive(card1, false);
    setActive(mask, false);
    setActive(card, true);
    slide(card, 0.0f, 0.5f, "end");
}

void atmcard::end() {
    log().info(std::to_string(moneytag));
    if (cas == 2) {
        // A typed amount can bring out several stacks, as noteStacks() lists their indexes; a
        // fast-cash key brings out one, key 3 giving cash[2].
        for (int k : noteStacks(rntex)) setActive(cash[k], true);
    } else if (cas == 1 && moneytag >= 1 && moneytag <= 4) {
        setActive(cash[moneytag - 1], true);
    }
    playEffect(part);
    // The notes' slide calls ending() and the receipt's slide calls free(), so either object
    // missing would keep the controls from coming back.
    slide(money, -1.6f, 2.0f, "ending");
}

void atmcard::ending() { slide(paper, -1.25f, 2.0f, "free"); }

void atmcard::free() {
    GameManager& gm = GameManager::Instance();
    gm.arrowcount = 1;
    setActive(controls, {0, 8, 1, 2, 5, 6, 7}, true);
    setActive(controls, {3, 4}, false);
    gm.b_IsTimeEnable = true;
}

void atmcard::cancle() {
    const GameManager& gm = GameManager::Instance();
    // A matched amount can no longer be cancelled, since the card is already on its way out to
    // final().
    if (gm.amountcompare) return;
    if (gm.atmcardenter) {
        slide(card1, kCardOutY, kSlideSeconds, "belmo");
    } else if (card) {
        eng::scaleTo(*card, {{"x", 0.85f}, {"y", 0.85f}, {"time", 1.5f}, {"islocal", true},
                             {"easetype", eng::EaseType::linear}, {"oncomplete", "belmo2"},
                             {"oncompletetarget", gameObject()}});
    }
}

void atmcard::belmo() {
    GameManager& gm = GameManager::Instance();
    gm.atmcardenter = false;
    gm.pincodeaccept = false;
    gm.pincode = 0;
    setActive(card1, false);
    setActive(mask, false);
    setActive(card, true);
    setActive(text[0], true);
    setActive(text, {1, 4, 5, 6, 7}, false);
    setBlink(true);
    setActive(text[3], true);
}

void atmcard::belmo2() { pulse(card, 0.75f, 0.5f, false); }

void atmcard::wait() { setActive(invalid, false); }
void atmcard::wait1() { setActive(invalid1, false); }
void atmcard::useother() { setActive(usewith, false); }
void atmcard::notj() { setActive(invalid2, false); }

// The names given to slide() and invoke() are plain strings, so they must match the ones
// registered here; renaming a step means changing both.
ENG_COMPONENT(atmcard, eng::Behaviour) {
    c.field("card", &atmcard::card);
    c.field("mask", &atmcard::mask);
    c.field("card1", &atmcard::card1);
    c.field("invalid", &atmcard::invalid);
    c.field("invalid1", &atmcard::invalid1);
    c.field("invalid2", &atmcard::invalid2);
    c.field("usewith", &atmcard::usewith);
    c.field("teximag", &atmcard::teximag);
    c.field("okbtn", &atmcard::okbtn);
    c.field("money", &atmcard::money);
    c.field("paper", &atmcard::paper);
    c.field("part", &atmcard::part);
    c.field("text", &atmcard::text);
    c.field("stars", &atmcard::stars);
    c.field("cash", &atmcard::cash);
    c.field("controls", &atmcard::controls);
    c.field("showtext", &atmcard::showtext);
    c.field("amounttext", &atmcard::amounttext);
    c.field("amounttext1", &atmcard::amounttext1);
    c.op("pincode", &atmcard::pincode);
    c.op("clear", &atmcard::clear);
    c.op("ok", &atmcard::ok);
    c.op("cancle", &atmcard::cancle);
    c.op("current", &atmcard::current);
    c.op("fastcash", &atmcard::fastcash);
    c.op("cashwithdraw", &atmcard::cashwithdraw);
    c.op("fixamount", &atmcard::fixamount);
    c.op("belmo1", &atmcard::belmo1);
    c.op("belmo", &atmcard::belmo);
    c.op("belmo2", &atmcard::belmo2);
    c.op("final", &atmcard::final);
    c.op("end", &atmcard::end);
    c.op("ending", &atmcard::ending);
    c.op("free", &atmcard::free);
    c.op("wait", &atmcard::wait);
    c.op("wait1", &atmcard::wait1);
    c.op("useother", &atmcard::useother);
    c.op("notj", &atmcard::notj);
}

}  // namespace game
