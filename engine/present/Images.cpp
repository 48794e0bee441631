/*
 * Wraps the stb libraries so that callers deal only in byte vectors and an error string. Reading
 * expands a picture to four channels, while writing takes three. The implementation macros must
 * stay in a single source file of the program, or the linker meets the library functions twice.
 */
#include "engine/present/Images.h"

#include <cstring>

// The single-file libraries are compiled here, quietly: their warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WARNINGS
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

Pixels readImage(const std::string& path, std::string& error) {
    Pixels p;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` gets only the file's own count, so
    // the size below multiplies by 4.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot be read");
        return {};
    }
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    stbi_image_free(data);
    return p;
}

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb, std::string& error) {
    // A longer buffer passes, a shorter one would be read past its end: 2 × 2 pixels need 12
    // bytes.
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        error = path + ": no image to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

Pixels standInImage() {
    Pixels p;
    p.width = p.height = 16;
    p.rgba.resize(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            unsigned char* px = &p.rgba[static_cast<std::size_t>(y * 16 + x) * 4];
            // Cells are 4 pixels wide: at (5, 2) the sum is 1 + 0, odd, so the pixel is dark.
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            px[0] = on ? 255 : 40;
            px[1] = on ? 0 : 40;
            px[2] = on ? 200 : 40;
            px[3] = 255;
        }
    return p;
}

}  // namespace eng
