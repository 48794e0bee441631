#pragma once
// The bus route of levels 1 to 16, on the player's bus (beside its rigid body
// and collider). A stop is reached by holding inside a "Parking" trigger until
// the bar is full, or by touching a traffic car ("Enemy" child collider). Every
// stop but the last freezes the bus, hides the controls and plays the level's
// cut-scene; a stage fade then gives the controls back and switches the next
// stop on. The last stop reports the win. Level 6 hands the route over to the
// bus on its spline paths, level 10 switches to another vehicle.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/missions/StageRows.h"

namespace game {

class Parkingnew : public eng::Behaviour {
public:
    float tranparancy = 0.0f;   // stage fade: darkening alpha
    float tranparancy1 = 1.0f;  // stage fade: lightening alpha
    eng::Ref<eng::GameObject> fadeImg;
    eng::Ref<eng::GameObject> fillingbar;  // the hold bar's clipped sprite
    eng::Ref<eng::GameObject> bar;         // the hold bar's frame
    // [0] [1] [5] [6] groups of every control set, [2] [3] steering buttons,
    // [4] steering wheel, [7] minimap, [10] a further control, [11]-[14] the level 6 hand-over.
    eng::RefList<eng::GameObject> control;
    eng::RefList<eng::GameObject> passanger;
    // Drop-off markers and stage objects; [0]-[3] / [4]-[7] the tweens a traffic
    // car pauses, [8]-[10] level 10's vehicle switch, [2] the story sprite, [6] level 16's fuel bar.
    eng::RefList<eng::GameObject> drops;
    eng::RefList<eng::GameObject> cam;
    eng::RefList<eng::GameObject> stops;
    bool parking = false;  // inside a "Parking" trigger
    bool first = false;    // a stop is being handled
    eng::Ref<eng::GameObject> obj;  // the stop's trigger, or the traffic car
    float speed = 0.4f;             // hold bar widths per second

    void start() override;
    void update() override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void controlsoff();
    void Animations();
    void startfading();
    void fadeOut();
    // The lightening half of the stage fade on its own, with the fade's end.
    void fadeIn();
    void controlson();
    void endingpart();
    void controlson1();
    void Busanimations();
    void newstory();
    void wait();

private:
    StageContext stageContext();
    void fullDark();
    void fadeInEnded();
};

}  // namespace game
