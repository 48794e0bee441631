#pragma once
// Render assets by name, from the data folder's resources/:
//   shaders/<name>.json    { "floats": { "_Glossiness": 0.5 }, "colors": { "_Color": [1,1,1,1] },
//                            "textures": { "_MainTex": null } }         (property defaults)
//   textures/<name>.json   { "width": 256, "height": 256, "file": "road.png" }
//   materials/<name>.json  { "shader": "Standard", "floats": {...}, "colors": {...},
//                            "textures": { "_MainTex": "road" }, "offsets": { "_MainTex": [0, 0] } }
//   meshes/<name>.json     { "vertices": [[0,0,0], ...], "triangles": [0, 1, 2, ...] }
// A material named in a scene is the shared one: every renderer naming it holds the same object.
#include <memory>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng {

class World;

// Null (and a log line) when there is no such asset or its file is bad.
std::shared_ptr<const Shader> findShader(World& world, std::string_view name);
std::shared_ptr<const Texture> loadTexture(World& world, std::string_view name);
std::shared_ptr<Material> loadMaterial(World& world, std::string_view name);
std::shared_ptr<const Mesh> loadMesh(World& world, std::string_view name);

template <>
struct AssetLoader<Shader> {
    static constexpr const char* kind = "shader";
    static std::shared_ptr<const Shader> load(World& w, std::string_view n) { return findShader(w, n); }
};
template <>
struct AssetLoader<Texture> {
    static constexpr const char* kind = "texture";
    static std::shared_ptr<const Texture> load(World& w, std::string_view n) { return loadTexture(w, n); }
};
template <>
struct AssetLoader<Material> {
    static constexpr const char* kind = "material";
    static std::shared_ptr<Material> load(World& w, std::string_view n) { return loadMaterial(w, n); }
};
template <>
struct AssetLoader<Mesh> {
    static constexpr const char* kind = "mesh";
    static std::shared_ptr<const Mesh> load(World& w, std::string_view n) { return loadMesh(w, n); }
};

}  // namespace eng
