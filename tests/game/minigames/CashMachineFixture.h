#pragma once
// The cash machine on its slot with every screen panel, marker, note stack and
// notice it switches, the text meshes it writes and the controls it hands back.
#include <string>

#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/effects/BlinkEffect.h"
#include "game/minigames/atmcard.h"
#include "support/GameWorld.h"

namespace atm_test {

inline constexpr float kStep = 1.0f / 64.0f;

struct CashMachine : test::GameWorld {
    eng::GameObject* slot = nullptr;
    game::atmcard* atm = nullptr;
    eng::GameObject* card = nullptr;
    eng::GameObject* card1 = nullptr;

    void SetUp() override {
        GameWorld::SetUp();
        slot = w->createObject("Slot");
        atm = slot->addComponent<game::atmcard>();
        card = obj("Card", true);
        card->setTag("atmcard");
        card1 = obj("Card1", false);
        atm->card = card;
        atm->card1 = card1;
        atm->mask = obj("Mask", false);
        atm->invalid = obj("Invalid", false);
        atm->invalid1 = obj("Invalid1", false);
        atm->invalid2 = obj("Invalid2", false);
        atm->usewith = obj("Usewith", false);
        atm->teximag = obj("Teximag", false);
        atm->okbtn = obj("OkBtn", true);
        atm->money = obj("Money", true);
        atm->paper = obj("Paper", true);
        atm->part = obj("Dispenser", true);
        for (int k = 0; k < 9; ++k) atm->text.push_back(obj("Panel" + std::to_string(k), k == 0 || k == 2 || k == 3));
        eng::GameObject* mate = obj("PromptSprite", true);
        mate->addComponent<eng::Sprite>();
        blink()->mate = mate;
        for (int k = 0; k < 4; ++k) atm->stars.push_back(obj("Star" + std::to_string(k), false));
        for (int k = 0; k < 4; ++k) atm->cash.push_back(obj("Cash" + std::to_string(k), false));
        for (int k = 0; k < 9; ++k) atm->controls.push_back(obj("Ctl" + std::to_string(k), k == 3 || k == 4));
        atm->showtext = textObj("ShowText");
        atm->amounttext = textObj("AmountText");
        atm->amounttext1 = textObj("AmountText1");
    }

    void step(float seconds) { test::run(*w, seconds, kStep); }

    eng::GameObject* obj(const std::string& name, bool active) {
        eng::GameObject* g = w->createObject(name);
        g->setActive(active);
        return g;
    }
    eng::GameObject* textObj(const std::string& name) {
        eng::GameObject* g = obj(name, true);
        g->addComponent<eng::TextMesh>();
        return g;
    }
    game::BlinkEffect* blink() {
        eng::GameObject* t = atm->text.at(2);
        auto* b = t->getComponent<game::BlinkEffect>();
        return b ? b : t->addComponent<game::BlinkEffect>();
    }
    static std::string textOf(const eng::Ref<eng::GameObject>& g) { return g->getComponent<eng::TextMesh>()->text; }
    bool panel(int k) const { return atm->text[k]->activeSelf(); }

    // The card is in and the PIN is being typed (the slide in skipped).
    void cardIn() { atm->belmo1(); }
    // Card in, four digits and OK: the account panel.
    void pinAccepted() {
        cardIn();
        for (int d : {1, 2, 3, 4}) atm->pincode(d);
        atm->ok();
    }
    // Digits as typed on the keypad: '0' is the key 10.
    void type(const std::string& digits) {
        for (char ch : digits) atm->pincode(ch == '0' ? 10 : ch - '0');
    }
};

}  // namespace atm_test
