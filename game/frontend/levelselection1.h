#pragma once
// A level picker of the selection scene: the first twelve levels as a row of
// cards seen three at a time through a fixed window, with Next and Back
// arrows, lock icons and a loading bar that fills at a fixed pace.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class levelselection1 : public eng::Behaviour {
public:
    // The window's left, centre and right slots, in the cards' parent's interface units.
    static constexpr std::array<eng::Vec3, 3> kSlots = {{{-550.0f, -49.8f, 0.0f}, {0.0f, -49.8f, 0.0f}, {550.0f, -49.8f, 0.0f}}};
    static constexpr int kLastWindow = 9;  // levels 10 to 12
    static constexpr float kBarStep = 0.065f;

    eng::RefList<eng::GameObject> levels;  // card k shows level k + 1
    eng::RefList<eng::GameObject> locked;  // entry n - 2 covers level n
    int levelselect = 0;
    eng::Ref<eng::GameObject> loading;
    eng::Ref<eng::GameObject> bg;
    eng::Ref<eng::GameObject> next;
    eng::Ref<eng::GameObject> back;
    eng::Ref<eng::GameObject> play1;
    eng::Ref<eng::GameObject> filling;  // an image whose fill amount is the bar

    // Screen state, not set by the scene.
    int i = 0;  // the card in the left slot
    int a = 0;  // forward moves so far; Back moves the window only once there was one
    bool isok = false;

    void start() override;
    void update() override;

    void select(int pNum);
    void Play();
    void wait();
    void next1();
    void back1();
    void backlevl();
    void stop();
    void stop1();
    void stop2();

private:
    // Cards left of `first` off, `first` to `first` + 2 on in the three slots.
    void showWindow(int first);
    void leaveForLevel();
};

}  // namespace game
