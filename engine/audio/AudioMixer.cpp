/*
 * Looks parameters up with find() rather than operator[], so an unknown name is reported to the
 * caller and never added to the map.
 */
#include "engine/audio/AudioMixer.h"

namespace eng {

bool AudioMixer::setFloat(std::string_view parameter, float value) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second = value;
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view parameter) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
