// A template file, used twice by a scene (and by itself, if it says so).
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string scene = fuzz::writeScratch(
        "template-data/scene.json",
        R"({"objects": [{"template": "fuzz"}, {"name": "Second", "template": "fuzz", "position": [1, 0, 0]}]})");
    fuzz::writeScratch("template-data/resources/fuzz.json", fuzz::asText(data, size));
    auto w = fuzz::freshWorld(fuzz::scratchDir() + "/template-data");
    if (w->loadSceneFile(scene)) fuzz::play(*w);
    return 0;
}
