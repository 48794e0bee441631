#pragma once
// A camera's full-screen image effects on the screen: the camera draws into an
// image of its viewport's size instead of the screen, then that image is redrawn
// through each effect's material in turn, the last one onto the screen. A shader
// the window has no program for passes the picture through unchanged. Needs a
// current GL context.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Material;
struct Texture;

class GlEffects {
public:
    // The GL texture for a texture a material names (a stand-in when its file is missing).
    using TextureLookup = std::function<unsigned(const Texture&)>;

    GlEffects() = default;
    ~GlEffects();
    GlEffects(const GlEffects&) = delete;
    GlEffects& operator=(const GlEffects&) = delete;

    // False (and `error`) when the programs cannot be built.
    bool init(std::string& error);

    // Binds an image of the viewport's size to draw the camera into; with `keep`,
    // it starts as the screen's picture there (a camera that clears no colour).
    // False when the device cannot make one: the camera then draws straight onto the screen.
    bool begin(int x, int y, int width, int height, bool keep);
    // Redraws the camera's image through `effects`, the last onto the screen's
    // viewport, and leaves the screen bound.
    void finish(const std::vector<std::shared_ptr<const Material>>& effects, const TextureLookup& texture);

private:
    struct Target {
        unsigned fbo = 0, colour = 0, depth = 0;
        int width = 0, height = 0;
    };
    bool fit(Target& t, int width, int height, bool withDepth);
    void drawThrough(const Material* m, unsigned source, const TextureLookup& texture);

    Target scene_, swap_[2];
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    unsigned vao_ = 0;
    unsigned copy_ = 0, clay_ = 0;  // programs
};

}  // namespace eng
