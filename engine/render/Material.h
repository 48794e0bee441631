#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

// A shader by name, with the property values a new material made from it starts with.
struct Shader {
    std::string name;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
};

// Surface settings shared by every renderer that uses the material. Not a
// component: held through std::shared_ptr; a renderer's own copy is a new one.
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    // A new material from a shader (null: a material without one).
    explicit Material(std::shared_ptr<const Shader> shader = nullptr);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const std::shared_ptr<const Shader>& shader() const { return shader_; }

    // A property never set reads as 0, transparent black, no texture and offset (0, 0).
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float v);
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, const Color& c);
    std::shared_ptr<const Texture> getTexture(std::string_view property) const;
    void setTexture(std::string_view property, std::shared_ptr<const Texture> t);
    Vec2 getTextureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, const Vec2& offset);
    bool hasProperty(std::string_view property) const;

    // The main colour and texture ("_Color", "_MainTex").
    Color color() const { return getColor(kColor); }
    void setColor(const Color& c) { setColor(kColor, c); }
    std::shared_ptr<const Texture> mainTexture() const { return getTexture(kMainTex); }
    void setMainTexture(std::shared_ptr<const Texture> t) { setTexture(kMainTex, std::move(t)); }
    Vec2 mainTextureOffset() const { return getTextureOffset(kMainTex); }
    void setMainTextureOffset(const Vec2& o) { setTextureOffset(kMainTex, o); }

    // Destroys the material at once: its values are dropped, and every holder
    // of it sees destroyed() from now on.
    void destroy();
    bool destroyed() const { return destroyed_; }

private:
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, Vec2, std::less<>> offsets_;
    bool destroyed_ = false;
};

}  // namespace eng
