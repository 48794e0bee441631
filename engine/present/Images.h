#pragma once
// Image files: PNG in (stb_image) and out (stb_image_write).
#include <string>
#include <vector>

namespace eng {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // top row first
};

// Empty pixels (and `error`) when the file is missing or not an image.
Pixels readImage(const std::string& path, std::string& error);

// `rgb` holds rows of RGB bytes, top row first.
bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb, std::string& error);

// A checkerboard that stands in for a picture the data folder lacks: plainly
// not the picture, and plainly there.
Pixels standInImage();

}  // namespace eng
