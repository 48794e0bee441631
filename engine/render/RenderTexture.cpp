/*
 * Carries a picture's description and its draw history from source to destination; the destination
 * keeps its own width and height.
 */
#include "engine/render/RenderTexture.h"

namespace eng {

void blit(const RenderTexture& source, RenderTexture& destination) {
    destination.content_ = source.content_;
    destination.drawnWith_ = source.drawnWith_;
    destination.drawnThrough_ = source.drawnThrough_;
}

void blit(const RenderTexture& source, RenderTexture& destination, const Material& material) {
    std::string shader = material.shader() ? material.shader()->name : std::string("no shader");
    destination.content_ = shader + "(" + source.content_ + ")";
    // The copy freezes the values at this draw, so later changes to the material leave the record
    // alone.
    destination.drawnWith_ = std::make_shared<const Material>(material);
    destination.drawnThrough_ = source.drawnThrough_;
    destination.drawnThrough_.push_back(destination.drawnWith_);
}

}  // namespace eng
