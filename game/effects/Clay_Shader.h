#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace game {

// Full-screen image effect of a camera: each image is redrawn through the
// shader "ClayShader/Clay" over a cell of the backdrop texture "ClayShader".
class Clay_Shader : public eng::Behaviour {
public:
    // Run-time source of every instance's Threshold and DotSize; the last one to start sets them.
    static float ChangeThreshold;
    static float ChangeDotSize;

    float Background = 0.0f;  // backdrop cell 0 to 8, kept whole
    float DotSize = 1.0f;
    float Inverse = 0.0f;  // kept whole
    std::shared_ptr<eng::Material> SCMaterial;  // made on first use, never saved
    std::shared_ptr<const eng::Shader> SCShader;
    std::shared_ptr<const eng::Texture> Texture2;
    float Threshold = 0.0f;
    float TimeX = 1.0f;  // the effect's clock, 0 to 100 seconds

    void start() override;
    void update() override;
    void onDisable() override;
    void onRenderImage(eng::RenderTexture& source, eng::RenderTexture& destination) override;
    bool hasImageEffect() const override { return true; }
};

// The nearest whole number, halves going to the even neighbour.
float roundHalfEven(float v);

}  // namespace game
