#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A mixer with float parameters exposed by name. Shared by every user of it in
// a world, so values set in one scene hold in the next.
class AudioMixer {
public:
    AudioMixer() = default;
    AudioMixer(std::string name, std::map<std::string, float, std::less<>> exposed)
        : name_(std::move(name)), parameters_(std::move(exposed)) {}

    const std::string& name() const { return name_; }
    // False, and nothing changes, when no parameter of that name is exposed.
    bool setFloat(std::string_view parameter, float value);
    std::optional<float> getFloat(std::string_view parameter) const;

private:
    std::string name_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace eng
