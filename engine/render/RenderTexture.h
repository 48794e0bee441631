#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace eng {

// An image drawn off screen (a camera's image, an image effect's source and
// destination). Without a display its content is a description of what was
// drawn into it, so a camera's image can be followed through its effects.
class RenderTexture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // "" until something is drawn; a camera's scene image is "camera <object name>";
    // a draw through a material wraps the source as "<shader name>(<source>)".
    const std::string& content() const { return content_; }
    void setContent(std::string c) { content_ = std::move(c); }
    // The material of the last draw through one, as it was at that draw (null after a plain copy).
    const std::shared_ptr<const Material>& drawnWith() const { return drawnWith_; }
    // Every material the picture was drawn through since it was a scene image, first
    // one first, each as it was at its draw: what a screen redraws, effect by effect.
    const std::vector<std::shared_ptr<const Material>>& drawnThrough() const { return drawnThrough_; }

private:
    friend void blit(const RenderTexture&, RenderTexture&);
    friend void blit(const RenderTexture&, RenderTexture&, const Material&);
    int width_ = 0;
    int height_ = 0;
    std::string content_;
    std::shared_ptr<const Material> drawnWith_;
    std::vector<std::shared_ptr<const Material>> drawnThrough_;
};

// Copies the source into the destination unchanged.
void blit(const RenderTexture& source, RenderTexture& destination);
// Draws the source into the destination through a material.
void blit(const RenderTexture& source, RenderTexture& destination, const Material& material);

}  // namespace eng
