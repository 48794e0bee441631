#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenArgs.h"

namespace eng {

class GameObject;

// What a tween changes: local or world position, Euler angles, or local scale.
enum class TweenKind : std::uint8_t { move, rotate, scale };
inline constexpr int kTweenKindCount = 3;

// A tween as the library runs it, for reading (findTween). A reference stays
// good until the next tween request, stop or step.
class Tween {
public:
    TweenKind kind() const { return kind_; }
    // The table it was started with; an identical request leaves this tween running.
    const TweenArgs& args() const { return args_; }
    GameObject* target() const { return target_.get(); }
    bool paused() const { return paused_; }
    bool isLocal() const { return local_; }
    EaseType easeType() const { return ease_; }
    LoopType loopType() const { return loop_; }
    // Seconds of one run, of the delay before each run, into the current run
    // and of delay still to wait.
    float length() const { return length_; }
    float delay() const { return delay_; }
    float elapsed() const { return elapsed_; }
    float delayLeft() const { return delayLeft_; }
    // Start and end of a forward run (rotations after the half-turn rule);
    // only the axes it changes are meant.
    Vec3 from() const { return from_; }
    Vec3 to() const { return to_; }
    bool changes(int axis) const { return (axes_ >> axis) & 1u; }
    // A ping-pong tween on its way back to the start.
    bool runningBack() const { return back_; }
    const std::string& onComplete() const { return onComplete_; }

private:
    friend class TweenService;
    TweenKind kind_ = TweenKind::move;
    bool local_ = false;
    bool paused_ = false;
    bool back_ = false;
    bool dead_ = false;
    std::uint8_t axes_ = 0;
    EaseType ease_ = EaseType::easeOutExpo;
    LoopType loop_ = LoopType::none;
    EaseCurve curve_ = nullptr;
    float length_ = 1.0f;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    float delayLeft_ = 0.0f;
    Vec3 from_{0, 0, 0};
    Vec3 to_{0, 0, 0};
    Ref<GameObject> target_;
    const GameObject* key_ = nullptr;  // the object it was started on, for the per-object index
    std::string onComplete_;
    Ref<GameObject> onCompleteTarget_;
    TweenArgs args_;
};

}  // namespace eng
