#pragma once
#include <string>

namespace eng {

// A sound by name. Its samples are the output backend's business; the engine
// needs its length to know when a source has finished.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    std::string file;     // sound file for the backend, relative to resources/
};

}  // namespace eng
