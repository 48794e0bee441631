#include "game/effects/LoopRotate_X.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/effects/EffectHelpers.h"

namespace game {

namespace {
constexpr float kStill = 0.3f;   // below this the pedal stands
constexpr float kFast = 10.0f;   // from here the run is retimed
constexpr float kQuick = 20.0f;  // from here (or at exactly kFast) the quickest run
constexpr float kCheckEvery = 0.5f;

// Seconds for the whole spin at a speed of kFast or more.
float runLength(float s) { return s > kFast && s < kQuick ? 360.0f : 225.0f; }
}  // namespace

void LoopRotate_X::start() {
    turnTo(*gameObject(), "x", 108000, 200, eng::LoopType::loop, true);
    rotate_round();
}

void LoopRotate_X::rotate_round() {
    if (speed < kStill) {
        eng::pauseTweens(*gameObject());
    } else {
        // Below kFast the length stays as the start pace or the last retiming left it.
        if (speed >= kFast) eng::setTweenTime(*gameObject(), runLength(speed));
        eng::resumeTweens(*gameObject());
    }
    invoke("rotate_round", kCheckEvery);
}

void LoopRotate_X::update() {
    if (speed < kStill) eng::pauseTweens(*gameObject());
}

ENG_COMPONENT(LoopRotate_X, eng::Behaviour) {
    c.field("speed", &LoopRotate_X::speed);
    c.op("rotate_round", &LoopRotate_X::rotate_round);
}

}  // namespace game
