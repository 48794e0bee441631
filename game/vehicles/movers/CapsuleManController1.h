#pragma once
// The ice-cream cycle, ridden by held on-screen buttons: forward moves
// "ice cram cycle", the turn buttons turn this object and spin the wheels
// "Plane033" and "Plane034".
#include "engine/core/Behaviour.h"

namespace game {

class CapsuleManController1 : public eng::Behaviour {
public:
    float speed = 200.0f;   // wheel spin, degrees a second
    float speed1 = 0.1f;    // ride, units a second
    bool move1 = false;
    bool left1 = false;
    bool right1 = false;
    bool stopped = false;  // set by `stop`; nothing reads it

    void update() override;

    void movedown();
    void moveup();
    void leftdown();
    void leftup();
    void rightdown();
    void rightup();
    void stop();
    // The farmer's scene: 5 s, his clip, then 8 s more.
    eng::Routine DialogTimer();

private:
    void spinWheels();
};

}  // namespace game
