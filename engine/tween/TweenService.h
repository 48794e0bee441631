#pragma once
// The tweening library: move, rotate and scale tweens driven by a parameter table.
//
//   eng::moveTo(*dialog, {{"y", 0.0f}, {"easetype", eng::EaseType::easeOutBack}, {"speed", 6},
//                         {"islocal", true}, {"oncomplete", "ads"}, {"oncompletetarget", gameObject()}});
//
// Keys: "x", "y", "z" (only the named axes change), "position" (a whole point, moves only),
// "time" (seconds), "speed" (units, degrees or scale units per second; wins over "time"),
// "delay" (before the first run and before every further loop or ping-pong run), "easetype"
// (easeOutExpo when missing), "looptype" (none when missing or not a loop mode), "islocal"
// (world when missing; scale is always local), "oncomplete" and "oncompletetarget" (the
// operation called on every component of that object that has it; the tweened object
// when no target is given). Without "time" or "speed" a run lasts 1 s.
//
// One tween per object and kind: a request whose table equals the running tween's (a paused
// one included) is dropped; a differing one replaces it from the current value, and the
// replaced tween's callback never fires. Tweens run on game time and die with their object.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace eng {

class TweenService final : public Service {
public:
    explicit TweenService(World&) {}

    void start(TweenKind kind, GameObject& target, const TweenArgs& args);
    void pause(const GameObject& target);
    void resume(const GameObject& target);
    void stop(const GameObject& target);
    // Gives every tween of the object a new run length, keeping its current value;
    // returns how many tweens it changed.
    int setTime(const GameObject& target, float seconds);
    const Tween* find(const GameObject& target, TweenKind kind) const;
    // Tweens that are running or paused.
    std::size_t count() const { return tweens_.size() - dead_; }

    void tweenStep(float dt) override;
    void objectDestroyed(GameObject& g) override;

private:
    using Slots = std::array<Tween*, kTweenKindCount>;
    Slots* slotsOf(const GameObject& target);
    void unlink(Tween& t);
    void advance(Tween& t, GameObject& target, float dt);
    void finishRun(Tween& t);

    std::vector<std::unique_ptr<Tween>> tweens_;  // in the order they were started
    std::unordered_map<const GameObject*, Slots> byObject_;
    std::size_t dead_ = 0;  // entries of tweens_ waiting to be dropped
};

void moveTo(GameObject& target, const TweenArgs& args);
void rotateTo(GameObject& target, const TweenArgs& args);
void scaleTo(GameObject& target, const TweenArgs& args);
// Every tween of the object holds where it is / goes on from there / ends without its callback.
void pauseTweens(const GameObject& target);
void resumeTweens(const GameObject& target);
void stopTweens(const GameObject& target);
// A new length for the running tweens of the object (see TweenService::setTime).
int setTweenTime(const GameObject& target, float seconds);
// The running (or paused) tween of that kind on the object, or null.
const Tween* findTween(const GameObject& target, TweenKind kind);

}  // namespace eng
