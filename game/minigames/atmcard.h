#pragma once
// The cash machine on its slot object: the card goes in, four PIN digits,
// account and way of withdrawal, fast cash or the typed amount of the level,
// then card, notes and receipt come out and the player gets the level's
// controls back. The keys call the operations below; the steps at the end of
// each slide are named tween callbacks on this object.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class atmcard : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> card;   // the draggable card (tag "atmcard")
    eng::Ref<eng::GameObject> mask;   // cover over the slot while the card is in
    eng::Ref<eng::GameObject> card1;  // the card sliding in and out
    eng::Ref<eng::GameObject> invalid;   // wrong PIN
    eng::Ref<eng::GameObject> invalid1;  // wrong amount
    eng::Ref<eng::GameObject> invalid2;  // wrong fast-cash key
    eng::Ref<eng::GameObject> usewith;   // fast cash not offered here
    eng::Ref<eng::GameObject> teximag;   // hint panel carrying amounttext1
    eng::Ref<eng::GameObject> okbtn;
    eng::Ref<eng::GameObject> money;
    eng::Ref<eng::GameObject> paper;
    eng::Ref<eng::GameObject> part;  // dispenser particles and sound
    // Screen panels: 0 card out, 1 PIN, 2 blinking prompt, 3 slot hint,
    // 4 account, 5 way of withdrawal, 6 fast cash, 7 amount entry, 8 pay-out.
    eng::RefList<eng::GameObject> text;
    eng::RefList<eng::GameObject> stars;     // PIN markers 0 to 3
    eng::RefList<eng::GameObject> cash;      // note stacks 0 to 3
    eng::RefList<eng::GameObject> controls;  // handed back at the end, 0 to 8
    eng::Ref<eng::GameObject> showtext;
    eng::Ref<eng::GameObject> amounttext;
    eng::Ref<eng::GameObject> amounttext1;

    std::string enteredAmount;
    int rntex = 0;     // the amount asked for
    int moneytag = 0;  // the last fast-cash key
    int cas = 0;       // 1 fast cash, 2 typed withdrawal

    void start() override;
    void onCollisionEnter(const eng::Collision& c) override;

    // Keys.
    void pincode(int digit);  // 1 to 9, 10 for the 0 key
    void clear();
    void ok();
    void cancle();
    void current();
    void fastcash();
    void cashwithdraw();
    void fixamount(int key);

    // Ends of slides and delayed steps.
    void belmo1();
    void belmo();
    void belmo2();
    void final();
    void end();
    void ending();
    void free();
    void wait();
    void wait1();
    void useother();
    void notj();

private:
    bool pinStage() const;
    bool amountStage() const;
    void setBlink(bool on);
    void cardOut();
    // A linear local tween ending in one of this object's steps (none: nullptr).
    void slide(const eng::Ref<eng::GameObject>& g, float y, float seconds, const char* then);
};

}  // namespace game
