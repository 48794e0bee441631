#pragma once
// Test helpers: a fresh world with an in-memory preference store, stepped at a fixed delta.
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace test {

inline constexpr float kDt = 1.0f / 60.0f;

std::unique_ptr<eng::World> makeWorld(std::string prefsPath = ":memory:");

// Runs frames of `dt` until `seconds` of real time have passed.
void run(eng::World& w, float seconds, float dt = kDt);
void frames(eng::World& w, int n, float dt = kDt);

// A temporary folder removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

}  // namespace test
