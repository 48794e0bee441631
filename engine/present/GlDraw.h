#pragma once
// Puts a DrawList on the screen with OpenGL 3.3 core (through libepoxy): lit
// shapes and meshes, blended quads and billboards, texts through SDL2_ttf and
// PNG textures through stb_image. Needs a current GL context.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/present/DrawList.h"
#include "engine/present/GlEffects.h"

namespace eng {

class World;

// A GL texture with its size in pixels.
struct GlTexture {
    unsigned id = 0;
    int width = 0;
    int height = 0;
};

class GlDraw {
public:
    // `dataDir` is where texture files are looked up (its resources/ folder);
    // `shadows` false leaves them out even where the light asks (a slow machine).
    explicit GlDraw(std::string dataDir, bool shadows = true);
    ~GlDraw();
    GlDraw(const GlDraw&) = delete;
    GlDraw& operator=(const GlDraw&) = delete;

    // False (and `error`) when the shaders cannot be built or no font opens.
    bool init(std::string& error);
    void draw(const DrawList& list, int width, int height);

    // The image on the screen as rows of RGB bytes, top row first.
    std::vector<unsigned char> readPixels(int width, int height) const;

    std::size_t textsCached() const { return texts_.size(); }
    // Whether lights that ask for shadows get them: wanted, and the device can draw depth into a texture.
    bool shadowsAllowed() const { return shadowsAllowed_; }

private:
    struct Buffers {
        unsigned vao = 0, vbo = 0;
        int count = 0;
    };
    Buffers upload(const std::vector<float>& interleaved);
    const Buffers& meshBuffers(const std::shared_ptr<const Mesh>& mesh);
    const GlTexture& fileTexture(const std::string& file);
    const GlTexture* textTexture(const std::string& text, int pixelHeight);
    void drawItem(const DrawItem& d, const Mat4& view, const Mat4& proj, const DirectionalLight& light);
    void drawShape(const DrawItem& d);
    void drawUi(const UiQuad& q, int width, int height);
    bool makeShadowMap();
    void drawShadowMap(const DirectionalLight& light);

    std::string dataDir_;
    unsigned program_ = 0;
    int uMvp_ = -1, uModel_ = -1, uColor_ = -1, uLit_ = -1, uLight_ = -1, uAmbient_ = -1, uUseTex_ = -1,
        uTexOffset_ = -1, uTexScale_ = -1, uGrid_ = -1, uLightColour_ = -1, uShadows_ = -1, uShadowVp_ = -1, uShadowTexel_ = -1;
    unsigned depthProgram_ = 0;
    int uDepthMvp_ = -1;
    bool shadowsWanted_ = true, shadowsAllowed_ = false;
    unsigned shadowFbo_ = 0, shadowMap_ = 0;
    GlEffects effects_;
    Buffers cube_, sphere_, cylinder_, quad_;
    GlTexture standIn_;
    std::unordered_map<std::string, GlTexture> files_;
    // Meshes by identity; the weak pointer tells a freed mesh from a new one at the same address.
    struct MeshEntry {
        std::weak_ptr<const Mesh> mesh;
        Buffers buffers;
    };
    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    // Rendered texts, the least recently used dropped past a bound.
    struct TextEntry {
        GlTexture tex;
        std::list<std::string>::iterator age;
    };
    std::unordered_map<std::string, TextEntry> texts_;
    std::list<std::string> textAge_;
    std::map<int, void*> fonts_;  // TTF_Font by pixel height
    std::string fontFile_;
};

}  // namespace eng
