/*
 * Parses sounds and mixers for loadAsset, which runs these lambdas only for names not yet cached.
 * Both check the keys first, so a misspelt one fails the load.
 */
#include "engine/audio/AudioAssets.h"

#include "engine/core/World.h"

namespace eng {

std::shared_ptr<const AudioClip> loadAudioClip(World& world, std::string_view name) {
    return loadAsset<AudioClip>(world, "audio", name, [&](const nlohmann::json& body, const std::string& n) {
        asset::expectKeys(body, {"length", "file"});
        auto clip = std::make_shared<AudioClip>();
        clip->name = n;
        // Stays negative when the file gives no length, which the check below then rejects.
        clip->length = -1.0f;
        asset::read(body, "length", clip->length, world);
        asset::read(body, "file", clip->file, world);
        if (!(clip->length >= 0.0f)) throw FieldError("expected a length of 0 seconds or more", ".length");
        return clip;
    });
}

std::shared_ptr<AudioMixer> loadAudioMixer(World& world, std::string_view name) {
    return loadAsset<AudioMixer>(world, "mixers", name, [&](const nlohmann::json& body, const std::string& n) {
        asset::expectKeys(body, {"parameters"});
        std::map<std::string, float, std::less<>> parameters;
        asset::read(body, "parameters", parameters, world);
        // Without "parameters" the map is empty and setFloat() refuses every name. The mixer isn't
        // const, because its values change while it is shared.
        return std::make_shared<AudioMixer>(n, std::move(parameters));
    });
}

}  // namespace eng
