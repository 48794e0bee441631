#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace eng {

// A named run of sprite ids shown one after another.
struct SpriteClip {
    std::string name;
    std::vector<std::string> frames;
    float fps = 30.0f;
    bool loop = true;
};

// Plays sprite clips on the Sprite of its object, on game time. A clip that does
// not loop stops on its last frame.
class SpriteAnimator : public Behaviour {
public:
    std::vector<SpriteClip> clips;
    std::string defaultClip;  // empty: the first clip

    // The default clip. Playing the clip that already plays goes on from where it is.
    void play();
    void play(std::string_view clip);
    void stop();
    bool isPlaying() const { return playing_; }
    // The clip last played (also after it stopped); null before any.
    const SpriteClip* currentClip() const;
    int currentFrame() const { return frame_; }

    void update() override;

private:
    void show();
    int clip_ = -1;
    int frame_ = 0;
    float clock_ = 0.0f;
    bool playing_ = false;
};

template <>
struct FieldIO<SpriteClip> {
    // { "name": "Walk", "frames": ["walk1", "walk2"], "fps": 12, "loop": true }
    static void read(SpriteClip& m, const nlohmann::json& v, FieldContext& ctx);
};

}  // namespace eng
