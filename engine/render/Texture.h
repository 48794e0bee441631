#pragma once
#include <string>

namespace eng {

// A 2D texture by name. Its pixels are the front end's business; the engine
// keeps what the game can ask about it.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::string file;  // image file for the front end, relative to resources/
};

}  // namespace eng
