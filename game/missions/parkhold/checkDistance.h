#pragma once
// A stop of a park-and-hold route. Only the current stop is active: it fills
// the hold-to-park bar while the player's vehicle stands on it facing its way,
// and when the bar is full it holds the vehicle, takes the controls away and
// plays the stage's cut-scene; then the controls come back, the stage counter
// advances and the next stop takes over, or the last stop wins the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class checkDistance : public eng::Behaviour {
public:
    float speed = 0.4f;                   // hold progress per second
    eng::Ref<eng::GameObject> bar;        // the hold-to-park bar
    eng::Ref<eng::GameObject> filling;    // its fill (clipped sprite)
    eng::Ref<eng::GameObject> player;     // the vehicle (rigid body)
    eng::Ref<eng::GameObject> map;        // the minimap
    eng::Ref<eng::GameObject> fuelfilling;  // the fuel gauge's fill
    eng::RefList<eng::GameObject> anim;     // the cut-scene actors a0 to a3
    eng::RefList<eng::GameObject> points;   // [0] this stop's marker, [1] the next stop
    eng::RefList<eng::GameObject> controls;     // driving control groups 0 to 8
    eng::RefList<eng::GameObject> extrapoints;  // switched on by `fuelstop`
    float increse = 0.0f;  // hold progress
    float zDist = 0.0f;    // distance to the vehicle in the last frame
    float y_euler = 0.0f;  // vehicle yaw minus stop yaw in the last frame, not wrapped

    bool reached() const { return reached_; }

    void start() override;
    void update() override;

    void hide();
    void animation();
    void controlhide();
    void unhide();
    void wait();

    // Bound by the scene to animation events or buttons.
    void free();
    void free1();
    void free2();
    void complete();
    void wait1();
    void wait2();
    void fuelstop();
    void showChart() {}

private:
    bool reached_ = false;
    bool barShown_ = false;  // the bar's state when the scene has no bar
    float barWidth_ = 0.0f;  // the fill's width when the scene has no fill

    void showControls(bool on);
};

}  // namespace game
