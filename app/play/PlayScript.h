#pragma once
// A play script: the command line it needs and the steps a player takes, read from JSON.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace play {

// A place on the screen: pixels, or where an object shows.
struct ScreenPlace {
    std::optional<eng::Vec2> point;
    std::string object;  // object path
    std::string camera;  // optional: the camera that shows the object
};

// A vehicle's on-screen pedals and steering buttons, held by the autopilot in
// place of the package's input axes. Without steering buttons it steers by a
// finger dragging the on-screen `wheel`, or else, when the car package steers
// by tilt, by tilting the device.
struct DriveButtons {
    std::string throttle, brake, left, right, wheel;
    bool any() const {
        return !throttle.empty() || !brake.empty() || !left.empty() || !right.empty() || !wheel.empty();
    }
};

struct Step {
    enum class Kind {
        Tap, Press, Release, Hold,               // an on-screen control by object path
        KeyTap, KeyDown, KeyUp,                  // keys
        Axis, Tilt, Type,                        // axis values, device tilt, text into a field
        PointerMove, PointerDown, PointerUp, Drag,  // the pointer at screen places
        Drive,                                   // the autopilot
        Wait, WaitReal, WaitActive, WaitInactive, WaitLog, WaitScene,
        ExpectScene, ExpectActive, ExpectInactive, ExpectPref, ExpectLog, ExpectText, ExpectPlaying,
    };
    Kind kind = Kind::Wait;
    std::string action;  // the key that named it, for messages
    std::string path;    // object path, key name, axis name, log text or preference key
    std::string camera;  // the camera that shows `path` (optional)
    std::string text;    // Type: the text; ExpectText: the text shown
    bool whole = true;   // ExpectText: the whole text, else a part of it
    float number = 0;    // Axis value, Wait and Hold seconds, Drag seconds
    int integer = 0;     // scene index, preference value
    eng::Vec3 vec{0, 0, 0};  // Tilt, Drive target
    ScreenPlace from, to;    // pointer places (PointerMove/Down/Up use `to`)
    std::optional<float> heading;  // Drive: degrees about the vertical, 0 along +z
    float radius = 3.0f;           // Drive
    float headingTolerance = 20.0f;  // Drive, degrees
    float speed = 40.0f;           // Drive: cruise speed, km/h
    bool stop = true;              // Drive: brake to a stop when there
    std::string vehicle;           // Drive: object path of the vehicle (optional)
    DriveButtons buttons;          // Drive
    float timeout = 60.0f;         // seconds of real (unscaled) time for waiting steps
    std::string describe() const;
};

struct Script {
    std::vector<std::string> args;  // the command line the script needs
    std::vector<Step> steps;
};

// Reads a script; on a bad file returns nothing and fills `error` with the
// file, the step and what is wrong.
std::optional<Script> readScript(const std::string& file, std::string& error);
std::optional<Script> parseScript(const std::string& json, const std::string& name, std::string& error);

}  // namespace play
