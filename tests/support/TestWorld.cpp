/*
 * Builds worlds over a given preference path, steps them in whole frames, and ties a scratch
 * folder's life to an object.
 */
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test {

std::unique_ptr<eng::World> makeWorld(std::string prefsPath) {
    eng::WorldConfig c;
    c.prefsPath = std::move(prefsPath);
    return std::make_unique<eng::World>(c);
}

void run(eng::World& w, float seconds, float dt) {
    // Rounds to the nearest frame: 0.1 s at 1/64 is 6.4, so 6 frames; less than half a frame runs
    // none.
    int n = static_cast<int>(seconds / dt + 0.5f);
    frames(w, n, dt);
}

void frames(eng::World& w, int n, float dt) {
    for (int i = 0; i < n; ++i) w.frame(dt);
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "md-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the real folder name exists only after this call.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(path_) / name;
    // The stream creates no folders, so a name like "a/b.txt" needs "a" made first.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace test
