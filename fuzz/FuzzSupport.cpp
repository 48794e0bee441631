/*
 * Gives fuzz targets input files on disk and a world that starts from reset singletons. Bytes pass
 * through writeScratch into one folder per process, and a world from freshWorld reads them there.
 * The folder outlives each input, so a file stays until its name is written again.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsManager.h"
#include "game/state/GameManager.h"

namespace fuzz {

namespace {

struct Scratch {
    std::string path;
    Scratch() {
        // mkdtemp replaces the X's in place, so tmpl names the real folder only after the call
        // succeeds.
        std::string tmpl = (std::filesystem::temp_directory_path() / "md-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder");
        path = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::string& scratchDir() {
    static Scratch s;
    return s.path;
}

std::string writeScratch(const std::string& name, std::string_view bytes) {
    std::filesystem::path p = std::filesystem::path(scratchDir()) / name;
    std::filesystem::create_directories(p.parent_path());
    // Truncation keeps the tail of a longer earlier input out of this one.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::unique_ptr<eng::World> freshWorld(const std::string& dataDir) {
    game::GameManager::ResetForTests();
    game::SoundsManager::ResetForTests();
    game::MobAdsNetwork::ResetForTests();
    eng::WorldConfig c;
    c.dataDir = dataDir;
    c.prefsPath = ":memory:";
    auto w = std::make_unique<eng::World>(c);
    w->log().setSink([](const eng::LogLine&) {});
    return w;
}

void play(eng::World& w, int n) {
    for (int i = 0; i < n; ++i) w.frame(1.0f / 30.0f);
}

}  // namespace fuzz
