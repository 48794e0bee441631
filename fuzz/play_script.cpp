// A play script, read and checked as `mission-drive --play` reads it.
#include <string>

#include "FuzzSupport.h"
#include "play/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto script = play::parseScript(std::string(fuzz::asText(data, size)), "fuzz.json", error);
    if (script)
        for (const play::Step& s : script->steps) (void)s.describe();
    return 0;
}
