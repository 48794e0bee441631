#pragma once
// On the player car's collector (tagged "Collect") in armed car combat: shows
// one random pickup at a time, gives bullets, missiles or full health when the
// collector touches it, shows a health pickup on low health, and keeps the
// ammunition counters and the gun and missile buttons up to date.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class TextMesh;
}  // namespace eng

namespace game {

class weaponcollect : public eng::Behaviour {
public:
    eng::Ref<eng::Image> filling;  // the player's health bar
    eng::Ref<eng::GameObject> shootbtn;
    eng::Ref<eng::GameObject> missilebtn;
    eng::Ref<eng::TextMesh> shoottext;
    eng::Ref<eng::TextMesh> missiletext;
    eng::RefList<eng::GameObject> missile;  // pickups by spot 0 to 2
    eng::RefList<eng::GameObject> fire;
    eng::RefList<eng::GameObject> health;
    int no = 0;  // kind last drawn: 0 missile, 1 bullets, 2 health
    int mis = 0;
    int fir = 0;
    int heal = 0;
    bool check = false;   // the low-health pickup has been shown
    bool check1 = false;  // bullets, missiles, health taken since the last cycle step
    bool check2 = false;
    bool check3 = false;
    bool check4 = false;  // the gun button is hidden for lack of bullets
    bool check5 = false;  // the missile button is hidden for lack of missiles

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void active();
    void disable();

private:
    // The pickup of the last draw's kind at its spot.
    eng::Ref<eng::GameObject> drawn() const;
};

}  // namespace game
