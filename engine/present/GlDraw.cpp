#include "engine/present/GlDraw.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/present/GlProgram.h"
#include "engine/present/Images.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// The attribute locations 0, 1 and 2 must match those set in upload. Normals go through the
// inverse transpose of the model matrix, because a plain multiply would tilt them off the surface
// when an item is scaled unequally, such as a cube stretched into a floor.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNrm;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
out vec3 vNrm;
out vec2 vUv;
out vec3 vWorld;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vWorld = (uModel * vec4(aPos, 1.0)).xyz;
    vNrm = transpose(inverse(mat3(uModel))) * aNrm;
    vUv = aUv;
}
)";

// Colour first, then grid, then light. The grid darkens by 12% where a world coordinate lies
// within 0.12 of a multiple of 4, since 0.5 - 0.47 = 0.03 of a 4 unit cell. Light never falls
// below uAmbient: with ambient 0.3, white light and d = 0.5, an open point gets 0.3 + 0.7 * 0.5 =
// 0.65 and a fully shadowed one 0.3. Points outside the shadow map count as lit. Soft shadows
// average four lookups set 1.2 texels off on both axes. The discard keeps fully clear pixels from
// writing depth.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNrm;
in vec2 vUv;
in vec3 vWorld;
out vec4 frag;
uniform int uGrid;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLight;
uniform float uAmbient;
uniform int uUseTex;  // 0 colour, 1 picture, 2 text (alpha only)
uniform sampler2D uTex;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
uniform vec3 uLightColour;
uniform int uShadows;  // 0 none, 1 hard, 2 soft
uniform mat4 uShadowVp;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;

// How much of the light reaches a point: 0 in another thing's shadow, 1 in the open.
float sunlit(vec3 n) {
    if (uShadows == 0) return 1.0;
    // Pushed off the surface toward the light by about a shadow texel, so a
    // surface does not shadow itself.
    if (dot(n, -uLight) < 0.0) n = -n;
    vec4 p = uShadowVp * vec4(vWorld + n * 0.08, 1.0);
    vec3 s = p.xyz / p.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    s.z -= 0.0005;
    if (uShadows == 1) return texture(uShadowMap, s);
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2((i & 1) == 0 ? -1.0 : 1.0, i < 2 ? -1.0 : 1.0) * 1.2 * uShadowTexel;
        sum += texture(uShadowMap, vec3(s.xy + o, s.z));
    }
    return 0.25 * sum;
}

void main() {
    vec4 c = uColor;
    if (uUseTex == 1) c *= texture(uTex, vUv * uTexScale + uTexOffset);
    else if (uUseTex == 2) c.a *= texture(uTex, vUv).a;
    if (uGrid == 1) {
        // Lines every 4 m on the level's fixed ground and walls.
        vec3 g = abs(fract(vWorld / 4.0) - 0.5);
        vec3 n = abs(normalize(vNrm));
        float across = n.y > 0.5 ? max(g.x, g.z) : (n.x > 0.5 ? max(g.y, g.z) : max(g.x, g.y));
        c.rgb *= 1.0 - 0.12 * step(0.47, across);
    }
    if (uLit == 1) {
        // Lit from either side: scene meshes come with either winding.
        vec3 n = normalize(vNrm);
        float d = abs(dot(n, -uLight));
        c.rgb *= uAmbient + (1.0 - uAmbient) * d * sunlit(n) * uLightColour;
    }
    if (c.a <= 0.0) discard;
    frag = c;
}
)";

// The shadow map's depth only.
constexpr const char* kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPos, 1.0); }
)";
// Depth is written without any shader output, so the body stays empty.
constexpr const char* kDepthFragmentShader = R"(#version 330 core
void main() {}
)";
// Width and height in texels. draw passes its inverse to the shader as the step for soft shadows.
constexpr int kShadowMapSize = 2048;

// A font from the Debian DejaVu package; MD_FONT names another.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// World texts are rasterised at this one font size and then scaled by their model matrix, so
// moving or resizing one needs no new texture.
constexpr int kWorldTextPixels = 48;
// Bounds the text cache; at this size textTexture drops the least recently used entry before
// adding another.
constexpr std::size_t kMaxTexts = 512;

// Appends one vertex as eight floats: position, normal, texture coordinate. upload relies on
// exactly this order and size.
void vertex(std::vector<float>& v, Vec3 p, Vec3 n, Vec2 uv) {
    v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
}

// A unit cube centred on the origin, 36 vertices. Faces share no vertices, so each keeps its own
// flat normal and a full 0..1 picture.
std::vector<float> cubeVertices() {
    std::vector<float> v;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // n points out of the face, and u and w are the two other axes. For axis 0 and side 1,
            // n is +x, u is +y, w is +z, and the first corner is (0.5, -0.5, -0.5). The corner
            // order is the same for both sides, so opposite faces wind opposite ways; drawing
            // works with either because draw turns culling off.
            Vec3 n(0), u(0), w(0);
            n[axis] = side;
            u[(axis + 1) % 3] = 1;
            w[(axis + 2) % 3] = 1;
            const Vec3 c = 0.5f * n;
            const Vec3 q[4] = {c - 0.5f * u - 0.5f * w, c + 0.5f * u - 0.5f * w, c + 0.5f * u + 0.5f * w, c - 0.5f * u + 0.5f * w};
            const Vec2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i : {0, 1, 2, 0, 2, 3}) vertex(v, q[i], n, t[i]);
        }
    return v;
}

// A sphere of diameter 1 from 12 rings of 20 segments, 1440 vertices, with smooth normals.
std::vector<float> sphereVertices() {
    std::vector<float> v;
    constexpr int rings = 12, segs = 20;
    // Ring 0 is the top pole (0, 1, 0), ring 6 the equator and ring 12 the bottom pole. At the
    // poles two corners of a patch meet, so one of its two triangles has no area and draws
    // nothing.
    auto at = [](int r, int s) {
        const float th = static_cast<float>(r) / rings * glm::pi<float>();
        const float ph = static_cast<float>(s) / segs * glm::two_pi<float>();
        return Vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segs; ++s) {
            const Vec3 q[4] = {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)};
            const Vec2 t[4] = {{float(s) / segs, float(r) / rings}, {float(s) / segs, float(r + 1) / rings},
                               {float(s + 1) / segs, float(r + 1) / rings}, {float(s + 1) / segs, float(r) / rings}};
            // On a unit sphere the position is also the normal, so the same point serves as both,
            // halved for the position only.
            for (int i : {0, 1, 2, 0, 2, 3}) vertex(v, 0.5f * q[i], q[i], t[i]);
        }
    return v;
}

// A cylinder of diameter 1 and height 1 along y: each of 20 segments adds a side patch and one
// triangle for each cap.
std::vector<float> cylinderVertices() {
    std::vector<float> v;
    constexpr int segs = 20;
    for (int s = 0; s < segs; ++s) {
        const float a0 = static_cast<float>(s) / segs * glm::two_pi<float>();
        const float a1 = static_cast<float>(s + 1) / segs * glm::two_pi<float>();
        const Vec3 r0(std::cos(a0), 0, std::sin(a0)), r1(std::cos(a1), 0, std::sin(a1));
        const Vec3 q[4] = {0.5f * r0 + Vec3(0, -0.5f, 0), 0.5f * r1 + Vec3(0, -0.5f, 0), 0.5f * r1 + Vec3(0, 0.5f, 0),
                           0.5f * r0 + Vec3(0, 0.5f, 0)};
        // Side normals point straight out from the axis, which shades the side as round.
        const Vec3 n[4] = {r0, r1, r1, r0};
        for (int i : {0, 1, 2, 0, 2, 3}) vertex(v, q[i], n[i], {float(s) / segs, q[i].y + 0.5f});
        for (float y : {-0.5f, 0.5f}) {  // the end caps
            // The caps repeat the rim points with normals of y * 2, that is -1 or 1, so the rim
            // stays a hard edge instead of being smoothed into the side.
            vertex(v, {0, y, 0}, {0, y * 2, 0}, {0.5f, 0.5f});
            vertex(v, 0.5f * r0 + Vec3(0, y, 0), {0, y * 2, 0}, {0, 0});
            vertex(v, 0.5f * r1 + Vec3(0, y, 0), {0, y * 2, 0}, {1, 0});
        }
    }
    return v;
}

std::vector<float> quadVertices() {
    // Pictures are uploaded top row first, so the top edge reads v = 0.
    std::vector<float> v;
    const Vec3 q[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    // Listed from the bottom left corner round to the top left, so the first two corners take v =
    // 1.
    const Vec2 t[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i : {0, 1, 2, 0, 2, 3}) vertex(v, q[i], {0, 0, -1}, t[i]);
    return v;
}

// Expects tightly packed RGBA bytes, width * height * 4 of them. The new texture stays bound on
// the active unit, so callers bind what they need after any upload, not before.
GlTexture uploadTexture(const Pixels& p) {
    GlTexture t;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    // The minifying filter below reads the smaller levels; without them the texture would be
    // incomplete and sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating lets an item's textureScale tile a picture and its textureOffset scroll it past
    // the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    t.width = p.width;
    t.height = p.height;
    return t;
}

}  // namespace

// Makes no GL call; everything on the device starts in init.
GlDraw::GlDraw(std::string dataDir, bool shadows) : dataDir_(std::move(dataDir)), shadowsWanted_(shadows) {}

// The GL context must still be current here, and also just after, when the effects_ member frees
// its own objects. Names still 0 were never made, so this also works after an init that stopped
// halfway.
GlDraw::~GlDraw() {
    // Fonts have to be closed before the library shuts down.
    for (auto& [h, f] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(f));
    if (TTF_WasInit()) TTF_Quit();
    auto dropBuffers = [](Buffers& b) {
        if (b.vbo) glDeleteBuffers(1, &b.vbo);
        if (b.vao) glDeleteVertexArrays(1, &b.vao);
    };
    for (Buffers* b : {&cube_, &sphere_, &cylinder_, &quad_}) dropBuffers(*b);
    for (auto& [k, m] : meshes_) dropBuffers(m.buffers);
    for (auto& [k, t] : files_) glDeleteTextures(1, &t.id);
    for (auto& [k, t] : texts_) glDeleteTextures(1, &t.tex.id);
    if (standIn_.id) glDeleteTextures(1, &standIn_.id);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowMap_) glDeleteTextures(1, &shadowMap_);
    for (unsigned p : {program_, depthProgram_})
        if (p) glDeleteProgram(p);
}

// Stops at the first failure with the reason in error. A failed shadow map is no failure: the
// frame is then drawn without shadows.
bool GlDraw::init(std::string& error) {
    program_ = linkProgram(kVertexShader, kFragmentShader, error);
    // Tried only once the first program has linked, so error keeps the message of the step that
    // failed.
    depthProgram_ = program_ ? linkProgram(kDepthVertexShader, kDepthFragmentShader, error) : 0;
    if (!depthProgram_ || !effects_.init(error)) return false;
    uDepthMvp_ = glGetUniformLocation(depthProgram_, "uMvp");
    // A uniform the driver optimised away gives -1, and setting location -1 does nothing, so none
    // of these lookups needs a check.
    uMvp_ = glGetUniformLocation(program_, "uMvp");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uLit_ = glGetUniformLocation(program_, "uLit");
    uLight_ = glGetUniformLocation(program_, "uLight");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uUseTex_ = glGetUniformLocation(program_, "uUseTex");
    uTexOffset_ = glGetUniformLocation(program_, "uTexOffset");
    uTexScale_ = glGetUniformLocation(program_, "uTexScale");
    uGrid_ = glGetUniformLocation(program_, "uGrid");
    uLightColour_ = glGetUniformLocation(program_, "uLightColour");
    uShadows_ = glGetUniformLocation(program_, "uShadows");
    uShadowVp_ = glGetUniformLocation(program_, "uShadowVp");
    uShadowTexel_ = glGetUniformLocation(program_, "uShadowTexel");
    glUseProgram(program_);
    // Both samplers start on unit 0, and GL refuses to draw when samplers of different types share
    // a unit, even if one is not read. The shadow map therefore gets unit 2; unit 1 is used by
    // GlEffects for its backdrop.
    glUniform1i(glGetUniformLocation(program_, "uTex"), 0);
    glUniform1i(glGetUniformLocation(program_, "uShadowMap"), 2);
    shadowsAllowed_ = shadowsWanted_ && makeShadowMap();
    cube_ = upload(cubeVertices());
    sphere_ = upload(sphereVertices());
    cylinder_ = upload(cylinderVertices());
    quad_ = upload(quadVertices());
    // Must exist before the first fileTexture call, which copies it for pictures that cannot be
    // read.
    standIn_ = uploadTexture(standInImage());

    if (!TTF_WasInit() && TTF_Init() != 0) return error = std::string("fonts: ") + TTF_GetError(), false;
    // A file named by MD_FONT wins if it exists; otherwise the first existing entry of kFontFiles
    // is taken. Fonts are opened later, by textTexture, once for each size.
    if (const char* f = std::getenv("MD_FONT"); f && std::filesystem::exists(f)) fontFile_ = f;
    for (const char* f : kFontFiles)
        if (fontFile_.empty() && std::filesystem::exists(f)) fontFile_ = f;
    if (fontFile_.empty()) return error = "no font: install fonts-dejavu-core", false;
    return true;
}

// Moves interleaved vertices into a buffer of their own. Empty data gives count 0, which drawShape
// skips.
GlDraw::Buffers GlDraw::upload(const std::vector<float>& data) {
    Buffers b;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    // The vertex array records the attribute setup together with the buffer bound at that moment,
    // so both must be bound before the pointers are set. Drawing later needs only the vertex
    // array.
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // 32 bytes a vertex: position at byte 0, normal at 12, texture coordinate at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    b.count = static_cast<int>(data.size() / 8);
    return b;
}

// Uploads a mesh once and finds it again by address. The vertices are read only at that time, so a
// mesh changed in place afterwards keeps its old look.
const GlDraw::Buffers& GlDraw::meshBuffers(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    // A freed mesh's address can be given to a new one. The entry counts only while its weak
    // pointer still leads to this very mesh; otherwise its buffers are deleted below and built
    // anew.
    if (it != meshes_.end() && !it->second.mesh.expired() && it->second.mesh.lock() == mesh) return it->second.buffers;
    if (it != meshes_.end()) {
        glDeleteBuffers(1, &it->second.buffers.vbo);
        glDeleteVertexArrays(1, &it->second.buffers.vao);
    }
    // Flat shading: each triangle gets its own face normal.
    std::vector<float> v;
    const auto& p = mesh->vertices;
    // Leftover indices that make no full triangle are ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const std::uint32_t a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
        // A triangle with an index past the vertices is left out whole; the rest of the mesh still
        // draws.
        if (a >= p.size() || b >= p.size() || c >= p.size()) continue;
        Vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
        // A triangle without area has a zero cross product, and normalising that would put NaN
        // into the buffer, so it points up instead.
        n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
        // Texture coordinates are derived from the position: (2, 3, 1) gets u = 2 + 1 = 3 and v =
        // 3. A wall along x or along z thus repeats its picture once per unit of the mesh's own
        // space.
        for (std::uint32_t k : {a, b, c}) vertex(v, p[k], n, {p[k].x + p[k].z, p[k].y});
    }
    MeshEntry e{mesh, upload(v)};
    // References to elements of an unordered_map survive later insertions, so the returned buffers
    // stay usable while other meshes are added.
    return meshes_[mesh.get()] = e, meshes_[mesh.get()].buffers;
}

// Reads each picture at most once, so a file changed on disk is not noticed. The returned
// reference stays good as the map grows, because entries are not removed.
const GlTexture& GlDraw::fileTexture(const std::string& file) {
    if (auto it = files_.find(file); it != files_.end()) return it->second;
    std::string error;
    Pixels p = file.empty() ? Pixels{} : readImage(dataDir_ + "/resources/" + file, error);
    // A picture the data folder lacks keeps the stand-in, looked up once.
    GlTexture t = p.rgba.empty() ? standIn_ : uploadTexture(p);
    return files_[file] = t;
}

// Gives the cached or newly drawn texture of a text, or null when the font does not open or the
// text cannot be rendered. Use the pointer before the next call, which may evict the entry it
// points to.
const GlTexture* GlDraw::textTexture(const std::string& text, int pixelHeight) {
    // The size is part of the key, as in "48|Hello", so one text at two sizes makes two entries.
    // The first bar always ends the number, so keys cannot collide.
    const std::string key = std::to_string(pixelHeight) + "|" + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        // Moves the key to the front as most recently used. Splicing relinks the node without
        // copying it, so the iterator stored in the entry stays valid.
        textAge_.splice(textAge_.begin(), textAge_, it->second.age);
        return &it->second.tex;
    }
    // A reference to the map's slot, so a font opened here is kept for later texts of that size. A
    // failed open leaves null and is tried again next time.
    void*& font = fonts_[pixelHeight];
    if (!font) font = TTF_OpenFont(fontFile_.c_str(), pixelHeight);
    if (!font) return nullptr;
    // Only the alpha of this image is used; the colour comes from uColor, so one texture serves a
    // text in any colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    // This format means the bytes R, G, B, A in memory on any machine, which is what uploadTexture
    // hands to GL.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    Pixels p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the upload
    // expects no padding.
    for (int y = 0; y < p.height; ++y)
        std::memcpy(&p.rgba[static_cast<std::size_t>(y * p.width) * 4], static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(p.width) * 4);
    SDL_FreeSurface(rgba);
    // Reached only after the text has rendered, so a failure evicts nothing. Every entry has one
    // key in textAge_, so a full cache has an oldest one to drop.
    if (texts_.size() >= kMaxTexts) {
        auto old = texts_.find(textAge_.back());
        glDeleteTextures(1, &old->second.tex.id);
        texts_.erase(old);
        textAge_.pop_back();
    }
    // The key goes in first so that begin() below is its own node.
    textAge_.push_front(key);
    TextEntry& e = texts_[key];
    e.tex = uploadTexture(p);
    e.age = textAge_.begin();
    return &e.tex;
}

// Draws one item of a camera pass. A text takes precedence over a texture. The model matrix is
// first adjusted to the text's proportions and then, for a billboard, turned to the camera. Every
// uniform is set for every item, since values left by the item before would otherwise carry over.
void GlDraw::drawItem(const DrawItem& d, const Mat4& view, const Mat4& proj, const DirectionalLight& light) {
    Mat4 model = d.model;
    int useTex = 0;
    const GlTexture* tex = nullptr;
    if (!d.text.empty()) {
        tex = textTexture(d.text, kWorldTextPixels);
        if (!tex || tex->height <= 0) return;
        const float aspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
        // The lengths of the first two columns are the item's width and height in the world,
        // whatever its rotation.
        const float sx = glm::length(Vec3(model[0])), sy = glm::length(Vec3(model[1]));
        if (d.fitText) {
            // Here the height is kept and the width follows from the text, however long it is.
            model = model * glm::scale(Mat4(1.0f), Vec3(aspect, 1, 1));
        } else if (sx > 0 && sy > 0) {
            // Within its box, the text's own proportions kept.
            const float w = std::min(sx, sy * aspect), h = w / aspect;
            // For a box 4 by 1 and a text of aspect 2, w = min(4, 2) = 2 and h = 1, so x shrinks
            // to 0.5 and y stays. For a box 2 by 3 and aspect 4, w = 2 and h = 0.5, so x stays and
            // y shrinks to a sixth.
            model = model * glm::scale(Mat4(1.0f), Vec3(w / sx, h / sy, 1));
        }
        useTex = 2;
    } else if (d.texture) {
        tex = &fileTexture(d.texture->file);
        useTex = 1;
    }
    if (d.billboard) {
        // The item's own rotation is dropped: only its position and the length of its x axis are
        // kept, the latter as the scale on all axes.
        const float s = glm::length(Vec3(model[0]));
        // Undoing the camera's rotation sets the shape parallel to the screen. The view's
        // translation must stay out of it, hence the cut to 3 by 3.
        const Mat4 facing = glm::inverse(Mat4(glm::mat3(view)));
        model = glm::translate(Mat4(1.0f), Vec3(model[3])) * facing * glm::scale(Mat4(1.0f), Vec3(s));
    }
    const Mat4 mvp = proj * view * model;
    glUniformMatrix4fv(uMvp_, 1, GL_FALSE, &mvp[0][0]);
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, &model[0][0]);
    glUniform4f(uColor_, d.color.r, d.color.g, d.color.b, d.color.a);
    glUniform1i(uLit_, d.lit ? 1 : 0);
    // The direction in which the light travels; the shader negates it. A zero vector cannot be
    // normalised, so it becomes straight down.
    const Vec3 towards = glm::length(light.direction) > 0.0f ? glm::normalize(light.direction) : Vec3(0, -1, 0);
    glUniform3f(uLight_, towards.x, towards.y, towards.z);
    glUniform3f(uLightColour_, light.colour.x, light.colour.y, light.colour.z);
    glUniform1f(uAmbient_, light.ambient);
    glUniform1i(uUseTex_, useTex);
    glUniform2f(uTexOffset_, d.textureOffset.x, d.textureOffset.y);
    glUniform2f(uTexScale_, d.textureScale.x, d.textureScale.y);
    glUniform1i(uGrid_, d.grid ? 1 : 0);
    // Bound last, because the lookups above may have uploaded something and left that bound.
    if (tex) glBindTexture(GL_TEXTURE_2D, tex->id);
    drawShape(d);
}

// Issues only the geometry, under whatever program and uniforms the caller has set, so the colour
// pass and the shadow map share it. A mesh item without a mesh draws nothing.
void GlDraw::drawShape(const DrawItem& d) {
    const Buffers* b = &cube_;
    switch (d.shape) {
        case Shape::Cube: b = &cube_; break;
        case Shape::Sphere: b = &sphere_; break;
        case Shape::Cylinder: b = &cylinder_; break;
        case Shape::Quad: b = &quad_; break;
        case Shape::Mesh:
            if (!d.mesh) return;
            b = &meshBuffers(d.mesh);
            break;
    }
    if (b->count == 0) return;
    glBindVertexArray(b->vao);
    glDrawArrays(GL_TRIANGLES, 0, b->count);
}

// Builds a depth texture and a framebuffer that renders into it, and reports whether the device
// accepts the pair.
bool GlDraw::makeShadowMap() {
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler, with the device's own filtering of the four nearest texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs this compare mode: a lookup returns how far the given depth is less
    // than or equal to the stored one, 1 for lit and 0 for shadowed, instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // There is no colour attachment, and a framebuffer whose draw or read buffer names a missing
    // one counts as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        // A device that cannot draw depth into a texture plays without shadows.
        glDeleteFramebuffers(1, &shadowFbo_);
        glDeleteTextures(1, &shadowMap_);
        // Zeroed so that the destructor does not delete them again.
        shadowFbo_ = shadowMap_ = 0;
    }
    return ok;
}

// Renders the casters as seen from the light. Called only when makeShadowMap succeeded. It leaves
// its own program, viewport and blend state behind, so draw calls ready and sets a viewport
// afterwards.
void GlDraw::drawShadowMap(const DirectionalLight& light) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // Clearing depth obeys the depth mask, so writing has to be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(depthProgram_);
    for (const DrawItem& d : light.casters) {
        // The same matrix later reaches the shader as uShadowVp; the two must agree, or the
        // compared depths would have nothing to do with each other.
        const Mat4 mvp = light.shadowViewProjection * d.model;
        glUniformMatrix4fv(uDepthMvp_, 1, GL_FALSE, &mvp[0][0]);
        drawShape(d);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one interface element in pixels, with the origin at the bottom left and y upward. A text
// replaces the element's picture.
void GlDraw::drawUi(const UiQuad& q, int width, int height) {
    const Mat4 proj = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    Vec2 size = q.size;
    int useTex = q.texture ? 1 : 0;
    const GlTexture* tex = q.texture ? &fileTexture(q.texture->file) : nullptr;
    if (!q.text.empty()) {
        // Rounded down to an even size of at least 8, so 37.5 becomes 36 and 5 becomes 8. A height
        // that changes smoothly then needs half as many fonts and textures.
        const int px = std::max(8, static_cast<int>(q.textHeight / 2.0f) * 2);
        tex = textTexture(q.text, px);
        if (!tex || tex->height <= 0 || tex->width <= 0) return;
        // The font's own size, shrunk to fit the element's width.
        const float fit = std::min(1.0f, q.size.x / static_cast<float>(tex->width));
        // A text 200 pixels wide in an element of 100 is halved in both directions; one that
        // already fits is not enlarged. Only the width limits it, not the element's height.
        size = Vec2(static_cast<float>(tex->width), static_cast<float>(tex->height)) * fit;
        useTex = 2;
    }
    const Mat4 model = glm::translate(Mat4(1.0f), Vec3(q.center, 0)) * glm::scale(Mat4(1.0f), Vec3(size, 1));
    const Mat4 mvp = proj * model;
    glUniformMatrix4fv(uMvp_, 1, GL_FALSE, &mvp[0][0]);
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, &model[0][0]);
    glUniform4f(uColor_, q.color.r, q.color.g, q.color.b, q.color.a);
    // Unlit, so the light and shadow uniforms are not read and may keep the values of the last
    // camera pass.
    glUniform1i(uLit_, 0);
    glUniform1i(uUseTex_, useTex);
    glUniform2f(uTexOffset_, 0, 0);
    glUniform2f(uTexScale_, 1, 1);
    glUniform1i(uGrid_, 0);
    if (tex) glBindTexture(GL_TEXTURE_2D, tex->id);
    glBindVertexArray(quad_.vao);
    glDrawArrays(GL_TRIANGLES, 0, quad_.count);
}

// Draws the whole frame into the default framebuffer and leaves that bound. The caches fill as
// items are met.
void GlDraw::draw(const DrawList& list, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Clearing obeys the scissor and the depth mask, so both are reset before the whole screen is
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);  // where no camera draws the screen is black, as on the device
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const bool shadows = shadowsAllowed_ && list.light.shadows != LightShadows::None && !list.light.casters.empty();
    if (shadows) drawShadowMap(list.light);

    // The state all colour drawing counts on. The shadow pass and the image effects switch
    // programs, and the effects also texture bindings, so this runs before the first pass and
    // again after each effect chain.
    auto ready = [&] {
        glUseProgram(program_);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_ : 0);
        // Back to unit 0, where uTex reads and where later uploads and binds must land.
        glActiveTexture(GL_TEXTURE0);
        // The shader takes 0 as none, 1 as hard and any other number as soft.
        glUniform1i(uShadows_, shadows ? static_cast<int>(list.light.shadows) : 0);
        glUniformMatrix4fv(uShadowVp_, 1, GL_FALSE, &list.light.shadowViewProjection[0][0]);
        glUniform1f(uShadowTexel_, 1.0f / kShadowMapSize);
        // The built-in shapes mix both windings, so culling would take away some of their faces.
        glDisable(GL_CULL_FACE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    };
    ready();
    const GlEffects::TextureLookup lookup = [this](const Texture& t) { return fileTexture(t.file).id; };
    for (const CameraPass& pass : list.passes) {
        glDepthMask(GL_TRUE);
        // The viewport is given in fractions of the frame: x = 0.5 at width 1280 starts at pixel
        // 640. A pass that rounds down to no pixels is skipped.
        const int vx = static_cast<int>(pass.viewport.x * width), vy = static_cast<int>(pass.viewport.y * height);
        const int vw = static_cast<int>(pass.viewport.z * width), vh = static_cast<int>(pass.viewport.w * height);
        if (vw <= 0 || vh <= 0) continue;
        // A camera with image effects draws into an image of its own first.
        const bool offscreen = !pass.effects.empty() && effects_.begin(vx, vy, vw, vh, !pass.clearColor);
        // A clear ignores the viewport, so only the scissor keeps this camera from wiping the
        // others. Offscreen the target belongs to this pass alone, and begin has set its viewport.
        if (!offscreen) {
            glViewport(vx, vy, vw, vh);
            glEnable(GL_SCISSOR_TEST);
            glScissor(vx, vy, vw, vh);
        }
        if (pass.clearColor) glClearColor(pass.sky.r, pass.sky.g, pass.sky.b, 1.0f);
        // The offscreen target still holds the depth of its last use, so that is cleared even if
        // the camera does not ask for it.
        const GLbitfield clear = (pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (pass.clearDepth || offscreen ? GL_DEPTH_BUFFER_BIT : 0);
        if (clear) glClear(clear);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // Solid items write depth, so their order among themselves does not decide what is seen.
        for (const DrawItem& d : pass.solid) drawItem(d, pass.view, pass.projection, list.light);
        glEnable(GL_BLEND);
        // Blended items are still hidden by solid ones but write no depth, so they do not cut
        // holes into each other; their order in the list decides how they mix.
        glDepthMask(GL_FALSE);
        for (const DrawItem& d : pass.blended) drawItem(d, pass.view, pass.projection, list.light);
        if (offscreen) {
            effects_.finish(pass.effects, lookup);
            ready();
        }
    }
    // The last pass may have set a smaller viewport; the interface covers the whole frame and is
    // drawn in list order without a depth test.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (const UiQuad& q : list.ui) drawUi(q, width, height);
    glDepthMask(GL_TRUE);
}

// Reads the bound framebuffer, which after draw is the screen. Call it before the buffers are
// swapped, as the back buffer's content is undefined after that.
std::vector<unsigned char> GlDraw::readPixels(int width, int height) const {
    std::vector<unsigned char> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // Rows are packed without padding. With the default alignment of 4, a row of 3 pixels would
    // take 12 bytes instead of 9 and overrun the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // The device reads bottom row first.
    std::vector<unsigned char> out(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    // Flips the rows: at height 3, row 0 goes to row 2 and row 1 stays.
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[static_cast<std::size_t>(height - 1 - y) * stride], &rows[static_cast<std::size_t>(y) * stride], stride);
    return out;
}

}  // namespace eng
