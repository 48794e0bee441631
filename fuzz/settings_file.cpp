// The settings file, read as the game reads it at start.
#include "FuzzSupport.h"

#include "engine/services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeScratch("settings-data/settings.json", fuzz::asText(data, size));
    auto w = fuzz::freshWorld(fuzz::scratchDir() + "/settings-data");
    w->service<eng::Settings>();
    return 0;
}
