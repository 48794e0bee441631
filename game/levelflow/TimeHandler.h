#pragma once
// The level's countdown on the head-up display: counts `timer` of the game
// state down while the countdown runs, shows it as minutes and seconds, warns
// in the last 15 seconds and marks the game over below zero.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class TextMesh;
}

namespace game {

class TimeHandler : public eng::Behaviour {
public:
    eng::Ref<eng::TextMesh> timer;  // the countdown text; its object has the tick and the text blinker
    eng::Ref<eng::GameObject> time;  // the clock icon, pulsed while warning
    bool check = false;             // the warning phase has been started

    void start() override;
    void update() override;

    // "{0:00}:{1:00}" of whole minutes and seconds: two digits at least, a minus sign before negative ones.
    static std::string format(float minutes, float seconds);

private:
    void warn();
    void calm();
    eng::Routine blinkRoutine();
};

}  // namespace game
