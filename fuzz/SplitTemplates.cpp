// Seeds for the template fuzz target: every top-level object of the given
// scene files written as a template file of its own into the output folder.
//   fuzz-split-templates OUT scene.json...
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT scene.json...\n", argv[0]);
        return 2;
    }
    std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    int written = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) continue;
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        for (std::size_t k = 0; k < doc["objects"].size(); ++k) {
            nlohmann::json t = {{"object", doc["objects"][k]}};
            std::ofstream(out / (stem + "-" + std::to_string(k) + ".json")) << t.dump();
            ++written;
        }
    }
    std::printf("%d template seeds in %s\n", written, out.c_str());
    return 0;
}
