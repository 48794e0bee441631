/*
 * Builds shaders, textures, materials and meshes from their JSON files. Each function hands
 * loadAsset a folder, a name and a lambda that turns the parsed body into the finished object. A
 * material refers to other assets by name: reading its shader or texture fields fills pointers to
 * them, so loading one asset can load others. A lambda reports bad content by throwing.
 */
#include "engine/render/RenderAssets.h"

#include "engine/core/World.h"

namespace eng {

std::shared_ptr<const Shader> findShader(World& world, std::string_view name) {
    return loadAsset<Shader>(world, "shaders", name, [&](const nlohmann::json& body, const std::string& n) {
        asset::expectKeys(body, {"floats", "colors", "textures"});
        auto s = std::make_shared<Shader>();
        s->name = n;
        asset::read(body, "floats", s->floats, world);
        asset::read(body, "colors", s->colors, world);
        asset::read(body, "textures", s->textures, world);
        return s;
    });
}

std::shared_ptr<const Texture> loadTexture(World& world, std::string_view name) {
    return loadAsset<Texture>(world, "textures", name, [&](const nlohmann::json& body, const std::string& n) {
        asset::expectKeys(body, {"width", "height", "file"});
        auto t = std::make_shared<Texture>();
        t->name = n;
        asset::read(body, "width", t->width, world);
        asset::read(body, "height", t->height, world);
        asset::read(body, "file", t->file, world);
        return t;
    });
}

std::shared_ptr<Material> loadMaterial(World& world, std::string_view name) {
    return loadAsset<Material>(world, "materials", name, [&](const nlohmann::json& body, const std::string& n) {
        asset::expectKeys(body, {"shader", "floats", "colors", "textures", "offsets"});
        std::shared_ptr<const Shader> shader;
        asset::read(body, "shader", shader, world);
        std::map<std::string, float> floats;
        std::map<std::string, Color> colors;
        std::map<std::string, std::shared_ptr<const Texture>> textures;
        std::map<std::string, Vec2> offsets;
        asset::read(body, "floats", floats, world);
        asset::read(body, "colors", colors, world);
        asset::read(body, "textures", textures, world);
        asset::read(body, "offsets", offsets, world);
        // The shader's defaults go in first and the file's values are set over them, so with a
        // default _Glossiness of 0.5 and 0.8 in the file the material holds 0.8. The name is set
        // afterwards because the constructor takes the shader's.
        auto m = std::make_shared<Material>(shader);
        m->name = n;
        for (auto& [k, v] : floats) m->setFloat(k, v);
        for (auto& [k, v] : colors) m->setColor(k, v);
        for (auto& [k, v] : textures) m->setTexture(k, v);
        for (auto& [k, v] : offsets) m->setTextureOffset(k, v);
        return m;
    });
}

std::shared_ptr<const Mesh> loadMesh(World& world, std::string_view name) {
    return loadAsset<Mesh>(world, "meshes", name, [&](const nlohmann::json& body, const std::string& n) {
        asset::expectKeys(body, {"vertices", "triangles"});
        auto m = std::make_shared<Mesh>();
        m->name = n;
        asset::read(body, "vertices", m->vertices, world);
        asset::read(body, "triangles", m->triangles, world);
        if (m->triangles.size() % 3 != 0) throw FieldError("expected three indices per triangle", ".triangles");
        // With 4 vertices the valid indices are 0 to 3; a 4 in the sixth place is reported at
        // .triangles[5]. A mesh returned from here can have its indices used on its vertices
        // without a range test. An empty list passes.
        for (std::size_t i = 0; i < m->triangles.size(); ++i)
            if (m->triangles[i] >= m->vertices.size())
                throw FieldError("vertex index " + std::to_string(m->triangles[i]) + " out of range",
                                 ".triangles[" + std::to_string(i) + "]");
        return m;
    });
}

}  // namespace eng
