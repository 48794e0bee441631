#pragma once
// Drives the player's vehicle toward a point the way a player would: by its
// pedals and steering only. It reads what the screen shows (where the vehicle
// is and which way it faces) and writes the active control set: the car
// package's input axes, the tilt, or held on-screen buttons.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "play/PlayScript.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace play {

class Fingers;

class Autopilot {
public:
    Autopilot(eng::World& world, Fingers& fingers, const Step& step);

    enum class State { Driving, Arrived, Failed };
    // One look and one touch of the controls; call once a frame.
    State drive(std::string& why);
    // Takes every foot and finger off the controls.
    void letGo();

    // Where the vehicle is, for messages.
    std::string whereabouts() const;

private:
    struct Inputs {
        float throttle = 0, brake = 0, steer = 0;
    };
    bool findVehicle(std::string& why);
    void apply(const Inputs& in);
    void hold(const std::string& path, bool on);
    // A finger on the on-screen wheel, dragged sideways to `steer` of full lock.
    void turnWheel(float steer);
    void tilt(float steer);

    eng::World& world_;
    Fingers& fingers_;
    const Step& step_;
    eng::Ref<eng::GameObject> vehicle_;
    std::optional<eng::Vec3> lastPos_;
    double lastTime_ = 0;
    float speed_ = 0;  // m/s along the heading, from the vehicle's movement
    bool arrived_ = false;
};

}  // namespace play
