#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The ship-and-cannon hub on "GamePlay". The battle and the boat approach call
// it when the ship's part of a level is over: it hides the ship or cannon
// controls and the head-up display, freezes the ship, and in level 2 plays the
// hand-over to the boat (fire, fade, cut-scene); `wait` reports the win.
class controlshide : public eng::Behaviour {
public:
    // Scene data.
    eng::RefList<eng::GameObject> controls;  // 0 to 3: the ship control groups
    eng::Ref<eng::GameObject> toopcontrols;  // the cannon control group
    eng::Ref<eng::GameObject> shipbtn;       // chooses ship mode
    eng::Ref<eng::GameObject> topobtn;       // chooses cannon mode
    eng::Ref<eng::GameObject> ship;          // the player's ship, with a rigid body
    eng::Ref<eng::GameObject> map;           // the minimap
    eng::Ref<eng::GameObject> ani;           // the level-2 cut-scene object
    eng::Ref<eng::GameObject> came;          // a camera hidden in the dark of the level-2 fade
    eng::Ref<eng::GameObject> boatship;      // the boat handed over after the cut-scene
    eng::Ref<eng::GameObject> cam1;
    eng::Ref<eng::GameObject> cam2;
    eng::Ref<eng::GameObject> playerbar;     // the player's health bar
    eng::RefList<eng::GameObject> ships;     // 0: the target ship
    eng::RefList<eng::GameObject> fies;      // fire effects: 0 level 1, 1 level 2
    eng::RefList<eng::GameObject> arr;       // target markers; 0 carries a minimap icon
    eng::RefList<eng::GameObject> playerarr; // 0 carries the player's minimap icon
    eng::Ref<eng::GameObject> fadeImg;

    // Run-time state.
    bool fir = false;    // the fire has been asked for
    bool check = false;  // the level-2 sequence has started
    float tranparancy = 0.0f;
    float tranparancy1 = 1.0f;
    // The ship's part has ended and the hub froze the ship; the mode buttons leave that freeze alone.
    bool shipFrozen = false;

    void awake() override;
    void update() override;

    void shipcontrols();
    void toopcontrol();
    void fire();
    void wait();
    // Steps of the level-2 hand-over.
    void fad();
    void fadeOut();
    void animation();
    void ending();
    void unhidecontrol();

private:
    // What both ends of the ship's part do first.
    void endPart();
};

}  // namespace game
