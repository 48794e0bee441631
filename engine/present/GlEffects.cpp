/*
 * Renders a camera's picture into a texture and passes it through a chain of full-screen shaders
 * onto the screen. After init, a caller pairs begin, which redirects drawing and remembers the
 * screen rectangle, with finish, which runs the chain and returns to that rectangle. The scene
 * target has depth for the camera's own drawing; two further targets take turns as input and
 * output between effects. Targets are kept from frame to frame and rebuilt when the size changes.
 */
#include "engine/present/GlEffects.h"

#include <epoxy/gl.h>

#include "engine/present/GlProgram.h"
#include "engine/render/Material.h"

namespace eng {

namespace {

// One triangle over the whole target; its texture coordinates run 0..1 across it.
constexpr const char* kFullScreen = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = 0.5 * p + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Passes the picture on unchanged with alpha set to 1; used for any material that has no shader of
// its own here.
constexpr const char* kCopy = R"(#version 330 core
in vec2 vUv;
out vec4 frag;
uniform sampler2D _MainTex;
void main() { frag = vec4(texture(_MainTex, vUv).rgb, 1.0); }
)";

// The clay look: the picture wobbles as if pressed into soft clay, its colours
// set into a few bands, laid as round dots on a cell of the backdrop texture
// (a 4 by 4 sheet of papers); "_Inverse" 1 turns it into its negative.
constexpr const char* kClay = R"(#version 330 core
in vec2 vUv;
out vec4 frag;
uniform sampler2D _MainTex;
uniform sampler2D _MainTex2;
uniform float _TimeX;
uniform float _Distortion;
uniform float _DotSize;
uniform float _BackGroundX;
uniform float _BackGroundY;
uniform float _Inverse;
uniform vec2 uSize;
void main() {
    vec2 uv = vUv + _Distortion * 0.004 * vec2(sin(vUv.y * 60.0 + _TimeX * 3.0), cos(vUv.x * 60.0 + _TimeX * 2.0));
    vec3 c = texture(_MainTex, clamp(uv, 0.0, 1.0)).rgb;
    c = floor(c * 6.0 + 0.5) / 6.0;
    float cell = max(_DotSize, 0.1) * 6.0;
    vec2 p = vUv * uSize / cell;
    float d = length(fract(p) - 0.5);
    float inDot = 1.0 - smoothstep(0.38, 0.5, d);
    vec3 paper = texture(_MainTex2, fract(p / 16.0) * 0.25 + vec2(_BackGroundX, _BackGroundY)).rgb;
    c = mix(paper * 0.5 + c * 0.5, c, inDot);
    if (_Inverse > 0.5) c = 1.0 - c;
    frag = vec4(c, 1.0);
}
)";

// Each name is both the material's property and the shader's uniform, so the two must be spelled
// alike.
constexpr const char* kClayFloats[] = {"_TimeX", "_Distortion", "_DotSize", "_BackGroundX", "_BackGroundY", "_Inverse"};

// Returns 0 with error set on failure. A program without _MainTex2 gives location -1, which GL
// ignores.
unsigned build(const char* fragment, std::string& error) {
    const unsigned p = linkProgram(kFullScreen, fragment, error);
    if (!p) return 0;
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "_MainTex"), 0);
    glUniform1i(glGetUniformLocation(p, "_MainTex2"), 1);
    return p;
}

// Takes the names by reference and zeroes them, so dropping a target twice does no harm.
void drop(unsigned& fbo, unsigned& colour, unsigned& depth) {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colour) glDeleteTextures(1, &colour);
    if (depth) glDeleteRenderbuffers(1, &depth);
    fbo = colour = depth = 0;
}

}  // namespace

// Needs the GL context to be current.
GlEffects::~GlEffects() {
    for (Target* t : {&scene_, &swap_[0], &swap_[1]}) drop(t->fbo, t->colour, t->depth);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    for (unsigned p : {copy_, clay_})
        if (p) glDeleteProgram(p);
}

bool GlEffects::init(std::string& error) {
    copy_ = build(kCopy, error);
    // Skipped when the first build failed, so its message is kept.
    clay_ = copy_ ? build(kClay, error) : 0;
    if (!clay_) return false;
    glGenVertexArrays(1, &vao_);  // the core profile draws only with one bound
    return true;
}

// Makes sure a target has the wanted size. Rebuilding leaves the screen bound, so callers bind the
// target themselves. The depth choice is not compared on reuse, so each target must always be
// asked for with the same one.
bool GlEffects::fit(Target& t, int width, int height, bool withDepth) {
    if (t.fbo && t.width == width && t.height == height) return true;
    drop(t.fbo, t.colour, t.depth);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.colour);
    glBindTexture(GL_TEXTURE_2D, t.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Keeps lookups at the border from blending in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
    if (withDepth) {
        // A renderbuffer is enough, since this depth is tested but never sampled.
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // After a failure the names and sizes are 0, so the next call tries afresh.
    if (!ok) drop(t.fbo, t.colour, t.depth);
    t.width = ok ? width : 0;
    t.height = ok ? height : 0;
    return ok;
}

// On false nothing is redirected and the caller draws straight to the screen.
bool GlEffects::begin(int x, int y, int width, int height, bool keep) {
    if (width <= 0 || height <= 0 || !fit(scene_, width, height, true)) return false;
    x_ = x, y_ = y, width_ = width, height_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    if (keep) {
        // What the cameras before put there, as this camera's picture starts from it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // Copies colour only, at equal size; the depth does not come along.
        glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    }
    glViewport(0, 0, width, height);
    return true;
}

// Draws source through one effect into the framebuffer and viewport the caller has set. The source
// must not be the texture of that same framebuffer. A null material, or one with another shader
// name, gets the plain copy.
void GlEffects::drawThrough(const Material* m, unsigned source, const TextureLookup& texture) {
    const bool clay = m && m->shader() && m->shader()->name == "ClayShader/Clay";
    const unsigned program = clay ? clay_ : copy_;
    glUseProgram(program);
    if (clay) {
        for (const char* name : kClayFloats) glUniform1f(glGetUniformLocation(program, name), m->getFloat(name));
        glUniform2f(glGetUniformLocation(program, "uSize"), static_cast<float>(width_), static_cast<float>(height_));
        // Chosen before the lookup, because that may upload a picture and bind it to the active
        // unit.
        glActiveTexture(GL_TEXTURE1);
        const std::shared_ptr<const Texture> backdrop = m->getTexture("_MainTex2");
        glBindTexture(GL_TEXTURE_2D, backdrop ? texture(*backdrop) : 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(vao_);
    // The shader makes the corners from gl_VertexID: (-1, -1), (3, -1) and (-1, 3), so no vertex
    // buffer is needed.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// With three effects the path is scene, swap 0, swap 1, screen; with one it goes from scene to
// screen directly.
void GlEffects::finish(const std::vector<std::shared_ptr<const Material>>& effects, const TextureLookup& texture) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    unsigned source = scene_.colour;
    int next = 0;
    // Runs all but the last effect. Written as i + 1 < size because size - 1 would wrap round on
    // an empty list.
    for (std::size_t i = 0; i + 1 < effects.size(); ++i) {
        Target& to = swap_[next];
        if (!fit(to, width_, height_, false)) break;  // no room for the middle steps: straight to the screen
        glBindFramebuffer(GL_FRAMEBUFFER, to.fbo);
        glViewport(0, 0, width_, height_);
        drawThrough(effects[i].get(), source, texture);
        source = to.colour;
        // The target just written becomes the next source, so the other one must receive the next
        // step.
        next = 1 - next;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(x_, y_, width_, height_);
    drawThrough(effects.empty() ? nullptr : effects.back().get(), source, texture);
    // Depth test and blending stay off; the caller sets them before drawing on.
    glDepthMask(GL_TRUE);
}

}  // namespace eng
