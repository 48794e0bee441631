/*
 * Steps one current clip along game time and sends its events to the object as their times pass.
 * Playing hands a clip to begin(), and update() then moves the time and has fire() send what falls
 * in the span. begin() and stop() both raise the generation number, by which fire() notices that
 * an event changed what plays.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Register.h"

namespace eng {

std::shared_ptr<const AnimationClip> Animation::getClip(std::string_view name) const {
    if (clip && clip->name == name) return clip;
    for (const auto& c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}

bool Animation::play() {
    if (!clip) return false;
    if (current_ != clip) begin(clip);
    return true;
}

bool Animation::play(std::string_view name) {
    std::shared_ptr<const AnimationClip> c = getClip(name);
    if (!c) {
        log().errorf("the animation of {} has no clip named \"{}\"", this->name(), name);
        return false;
    }
    if (current_ != c) begin(std::move(c));
    return true;
}

void Animation::begin(std::shared_ptr<const AnimationClip> c) {
    current_ = std::move(c);
    time_ = 0.0f;
    fresh_ = true;
    ++generation_;
}

void Animation::stop() {
    current_.reset();
    time_ = 0.0f;
    ++generation_;
}

void Animation::stop(std::string_view name) {
    if (isPlaying(name)) stop();
}

bool Animation::isPlaying(std::string_view name) const { return current_ && current_->name == name; }

void Animation::onEnable() {
    if (playAutomatically) play();
}

void Animation::onDisable() { stop(); }

bool Animation::fire(float from, float to, bool inclusive) {
    std::uint64_t gen = generation_;
    std::shared_ptr<const AnimationClip> playing = current_;  // an event may change what plays
    for (const AnimationEvent& e : playing->events) {
        // Relies on the events being sorted by time.
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !inclusive)) continue;
        gameObject()->sendMessage(e.function, e.argument);
        if (generation_ != gen || !current_) return false;
    }
    return true;
}

void Animation::update() {
    if (!current_) return;
    float dt = time().deltaTime();
    // A frame without time does nothing, except the first, which still owes the events at 0.
    if (dt <= 0.0f && !fresh_) return;
    bool inclusive = std::exchange(fresh_, false);
    float from = time_;
    float to = time_ + dt;
    const float len = current_->length;
    if (current_->wrapMode == WrapMode::Loop && len > 0.0f) {
        // With length 1, from 0.9 and to 2.2, this fires (0.9, 1], then [0, 1], and leaves [0,
        // 0.2].
        while (to >= len) {
            if (!fire(from, len, inclusive)) return;
            to -= len;
            from = 0.0f;
            inclusive = true;
        }
        // Stored before firing, so a clip started by an event keeps its own time.
        time_ = to;
        fire(from, to, inclusive);
        return;
    }
    if (to >= len) {
        time_ = len;
        // Stops only if no event started another clip.
        if (fire(from, len, inclusive)) stop();
        return;
    }
    time_ = to;
    fire(from, to, inclusive);
}

ENG_COMPONENT(Animation, Behaviour) {
    c.field("clip", &Animation::clip);
    c.field("clips", &Animation::clips);
    c.field("playAutomatically", &Animation::playAutomatically);
}

}  // namespace eng
