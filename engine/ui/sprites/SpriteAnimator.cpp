/*
 * Shows a clip's frames on the object's Sprite as game time passes. play picks the clip and resets
 * the clock, update turns the clock into a frame index, and show writes that frame's sprite id.
 * The clip is kept as an index into clips, which currentClip checks against the list's present
 * size.
 */
#include "engine/ui/sprites/SpriteAnimator.h"

#include <cmath>

#include "engine/core/Register.h"
#include "engine/ui/sprites/Sprite.h"

namespace eng {

void SpriteAnimator::play() {
    if (!defaultClip.empty()) play(std::string_view(defaultClip));
    else if (!clips.empty()) play(std::string_view(clips.front().name));
    else log().errorf("SpriteAnimator on {} has no clip to play", name());
}

void SpriteAnimator::play(std::string_view clip) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != clip) continue;
        // Holds only while playing: a clip that has stopped or run out starts again from its first
        // frame.
        if (playing_ && clip_ == static_cast<int>(i)) return;
        clip_ = static_cast<int>(i);
        frame_ = 0;
        clock_ = 0.0f;
        playing_ = true;
        // Shown at once, so the first frame does not wait for the next update.
        show();
        return;
    }
    log().errorf("SpriteAnimator on {} has no clip \"{}\"", name(), clip);
}

void SpriteAnimator::stop() { playing_ = false; }

const SpriteClip* SpriteAnimator::currentClip() const {
    return clip_ >= 0 && static_cast<std::size_t>(clip_) < clips.size() ? &clips[static_cast<std::size_t>(clip_)] : nullptr;
}

void SpriteAnimator::update() {
    const SpriteClip* current = currentClip();
    if (!playing_ || !current) return;
    const SpriteClip& c = *current;
    clock_ += time().deltaTime();
    const int n = static_cast<int>(c.frames.size());
    // Taken from the whole time played, so a slow game skips frames instead of lagging: 0.5 s at
    // 12 fps is frame 6. An fps of 0 or less holds frame 0.
    int f = c.fps > 0.0f ? static_cast<int>(std::floor(clock_ * c.fps)) : 0;
    if (c.loop) {
        // With 4 frames, index 6 wraps to 2; an empty clip must not reach the modulo.
        f = n > 0 ? f % n : 0;
    } else if (f >= n) {
        // With 4 frames, index 4 falls back to 3 and stops, so the last frame has had its full
        // time.
        f = n > 0 ? n - 1 : 0;
        playing_ = false;
    }
    frame_ = f;
    show();
}

void SpriteAnimator::show() {
    const SpriteClip* c = currentClip();
    // An empty clip leaves the sprite's id as it was.
    if (!c || frame_ >= static_cast<int>(c->frames.size())) return;
    if (Sprite* s = getComponent<Sprite>()) s->spriteId = c->frames[static_cast<std::size_t>(frame_)];
}

void FieldIO<SpriteClip>::read(SpriteClip& m, const nlohmann::json& v, FieldContext& ctx) {
    if (!v.is_object()) throw FieldError("expected a clip object, found " + jsonTypeName(v));
    // Starts from the defaults, so absent keys keep them and an error leaves `m` untouched.
    SpriteClip c;
    for (auto& [k, x] : v.items()) {
        try {
            if (k == "name") FieldIO<std::string>::read(c.name, x, ctx);
            else if (k == "frames") FieldIO<std::vector<std::string>>::read(c.frames, x, ctx);
            else if (k == "fps") FieldIO<float>::read(c.fps, x, ctx);
            else if (k == "loop") FieldIO<bool>::read(c.loop, x, ctx);
            else throw FieldError("unknown key");
        } catch (const FieldError& e) {
            throw e.within("." + k);
        }
    }
    m = std::move(c);
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::SpriteAnimator, eng::Behaviour, "SpriteAnimator") {
    c.field("clips", &eng::SpriteAnimator::clips);
    c.field("defaultClip", &eng::SpriteAnimator::defaultClip);
}
