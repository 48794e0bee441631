#pragma once
// Audio assets by name, from the data folder's resources/:
//   audio/<name>.json   { "length": 2.5, "file": "menu.ogg" }
//   mixers/<name>.json  { "parameters": { "BG_Sound": 0, "Music": 0 } }
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Assets.h"

namespace eng {

class World;

// Null (and a log line) when there is no such asset or its file is bad.
std::shared_ptr<const AudioClip> loadAudioClip(World& world, std::string_view name);
std::shared_ptr<AudioMixer> loadAudioMixer(World& world, std::string_view name);

template <>
struct AssetLoader<AudioClip> {
    static constexpr const char* kind = "sound";
    static std::shared_ptr<const AudioClip> load(World& w, std::string_view n) { return loadAudioClip(w, n); }
};
template <>
struct AssetLoader<AudioMixer> {
    static constexpr const char* kind = "mixer";
    static std::shared_ptr<AudioMixer> load(World& w, std::string_view n) { return loadAudioMixer(w, n); }
};

}  // namespace eng
