#pragma once
// The older main menu, built from objects found by name and moved by tweens:
// Play and Rate slide in, a four-place vehicle carousel, and a quit panel on
// the back key.
#include "engine/core/Behaviour.h"

namespace game {

class MainMenu : public eng::Behaviour {
public:
    int truck_num = 1;
    // The Play and Rate buttons respond (armed half a second after arriving).
    bool check = false;
    // The back key has started the quit sequence.
    bool check1 = false;

    void start() override;
    void update() override;

    void PlayBtnUp();
    void RateBtnUp();
    void FunBtnUp();
    void backBUtton();
    void car1();
    void car2();
    void car3();
    void car4();
    void rightArrow();
    void leftArrow();
    void Exit();
    void quit_Yes();
    void quit_No();
    void belmo();
    void wait();

private:
    void chooseBus(int n);
    void buttonsIn();
};

}  // namespace game
