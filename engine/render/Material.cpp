/*
 * Keeps a material's property values in one map per kind, keyed by name, with a shared lookup and
 * store behind the getters and setters. A shader seeds the maps at construction; from then on the
 * material changes only its own entries, so the shader's defaults stay as they were.
 */
#include "engine/render/Material.h"

namespace eng {

namespace {
template <class Map, class V>
V lookup(const Map& m, std::string_view key, V fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}
template <class Map, class V>
void store(Map& m, std::string_view key, V v) {
    // The key becomes a std::string only when the property is new; the maps' transparent
    // comparison finds an existing one from the view itself.
    if (auto it = m.find(key); it != m.end()) it->second = std::move(v);
    else m.emplace(std::string(key), std::move(v));
}
}  // namespace

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) return;
    name = shader_->name;
    floats_ = {shader_->floats.begin(), shader_->floats.end()};
    colors_ = {shader_->colors.begin(), shader_->colors.end()};
    textures_ = {shader_->textures.begin(), shader_->textures.end()};
}

float Material::getFloat(std::string_view p) const { return lookup(floats_, p, 0.0f); }
void Material::setFloat(std::string_view p, float v) { store(floats_, p, v); }
Color Material::getColor(std::string_view p) const { return lookup(colors_, p, Color::clear()); }
void Material::setColor(std::string_view p, const Color& c) { store(colors_, p, c); }
std::shared_ptr<const Texture> Material::getTexture(std::string_view p) const {
    return lookup(textures_, p, std::shared_ptr<const Texture>());
}
void Material::setTexture(std::string_view p, std::shared_ptr<const Texture> t) { store(textures_, p, std::move(t)); }
Vec2 Material::getTextureOffset(std::string_view p) const { return lookup(offsets_, p, Vec2(0.0f)); }
void Material::setTextureOffset(std::string_view p, const Vec2& o) { store(offsets_, p, o); }

// A texture offset alone does not count: after setTextureOffset on an otherwise unset name this
// still gives false.
bool Material::hasProperty(std::string_view p) const {
    return floats_.contains(p) || colors_.contains(p) || textures_.contains(p);
}

void Material::destroy() {
    destroyed_ = true;
    shader_.reset();
    floats_.clear();
    colors_.clear();
    textures_.clear();
    offsets_.clear();
}

}  // namespace eng
