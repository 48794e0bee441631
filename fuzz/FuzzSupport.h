#pragma once
// Shared by the fuzz targets: a scratch folder for the files a loader reads,
// and a fresh, quiet world for every input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace fuzz {

// A folder of this process, removed at exit.
const std::string& scratchDir();
// Writes `bytes` to `name` under the scratch folder and returns its path.
std::string writeScratch(const std::string& name, std::string_view bytes);
std::string_view asText(const std::uint8_t* data, std::size_t size);

// A world on `dataDir` (empty: the shipped scenes) with an in-memory store,
// no log output and the game's class-wide state reset.
std::unique_ptr<eng::World> freshWorld(const std::string& dataDir = {});
// Runs `n` frames of 1/30 s, enough for set-up, first updates and a physics step.
void play(eng::World& w, int n = 4);

}  // namespace fuzz
