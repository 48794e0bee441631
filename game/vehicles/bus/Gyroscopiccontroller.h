#pragma once
// The passenger bus of levels 5 to 9: it rides a fixed path on its path mover.
// The player picks a cruising speed on the throttle slider, brakes, and holds
// the junction slider to the right side at every junction; it halts at slow
// arrivals at its stops for the passengers' cut-scene and a stage fade, wins at
// the last stop and is lost in a crash.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class PathMover;
class Slider;
class SplinePath;
}  // namespace eng

namespace game {

class Gyroscopiccontroller : public eng::Behaviour {
public:
    // Scene data.
    eng::RefList<eng::SplinePath> levelspath;  // [0] levels 5 and 9, [1] level 6, [2] level 7, [3] level 8
    eng::Ref<eng::GameObject> CurrentSpeed;    // the speed label
    eng::RefList<eng::Slider> slider;          // [0] junction steering, [1] throttle
    // [0], [1] crash effects; [2] speed-limit notice; [3] the bus controls;
    // [4] the level-6 opening; [5] the "ai" notice.
    eng::RefList<eng::GameObject> fire;
    eng::RefList<eng::GameObject> passanger;   // walkers of the stop cut-scenes (29: shown at level 7's last stop)
    eng::RefList<eng::GameObject> cam;         // cut-scene cameras, one per stop
    eng::Ref<eng::GameObject> fadeImg;

    // Run-time state.
    float tranparancy = 0.0f;   // stage fade: darkening
    float tranparancy1 = 1.0f;  // stage fade: lightening
    float sp = 0.0f;            // the speed last handed to the mover
    int sp1 = 0;                // the speed readout
    eng::Ref<eng::GameObject> obj;  // the stop served last

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;

    void Brake();
    void story();
    void disable();
    void disable1();
    void startfading();
    void fadeOut();  // the stage fade, both halves
    void wait();
    void wait1();
    void offs();
    void ons();
    void stops();
    void passangerAnimations();

private:
    eng::PathMover* mover() const;
    void crash();
    void arriveAt(eng::GameObject& stop);
    // The dark moment of the stage fade: the stage's camera and walkers off, the controls back.
    void stageSwitch();
};

}  // namespace game
