#pragma once
// The train of levels 5 and 8: it rides its path on its path mover at a speed
// that follows the throttle in whole steps, one every 10 s, and looks a little
// ahead for the station (a slow arrival wins), the end of the line (a crash)
// and the notices along the track.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class PathMover;
class Slider;
}  // namespace eng

namespace game {

class traincontrol : public eng::Behaviour {
public:
    // Scene data.
    eng::Ref<eng::Slider> slider;  // the throttle
    // [0] on at the station and at a crash; [1] off then; [2] off at the station
    // (level 8 also at a crash); [3] level 5's track notice, off at level 8's
    // station; [4] level 8's track notice; [5] off with `Animationbtn`.
    eng::RefList<eng::GameObject> partic;
    // [0] the train's controls; [1] and [2] swapped by `Animationbtn`.
    eng::RefList<eng::GameObject> controls;
    eng::Ref<eng::GameObject> sp;  // the speed label

    // Run-time state.
    float speed = 0.0f;       // in whole steps
    bool check = false;       // the run toggle
    bool check2 = false;      // crashed
    bool check4 = false;      // stopped at the station
    bool soundcheck = false;  // the engine sound plays
    bool limitcheck = false;  // the track notice has been shown

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void ok();
    void brake();
    void reverse();
    void Animationbtn();
    void jjj();
    void Rotation();
    void ControlsOff();
    void animation();
    void Gamewin();
    void Gameover();
    void limit();

private:
    eng::PathMover* mover() const;
    // One step down; at exactly 0 the engine falls silent instead.
    void brakeStep();
    void stopEngine();
    void lookAhead(int readout);
    void stationStop();
    void crash(eng::GameObject& end);
};

}  // namespace game
