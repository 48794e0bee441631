// A scene file: read, built, and played for a few frames on the shipped data,
// so that every component's fields meet whatever the file holds.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeScratch("scene.json", fuzz::asText(data, size));
    auto w = fuzz::freshWorld();
    if (w->loadSceneFile(path)) fuzz::play(*w);
    return 0;
}
