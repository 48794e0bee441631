/*
 * Redraws the camera's image through a material built from the "ClayShader/Clay" shader. start()
 * loads the texture and shader and publishes this instance's settings to the two statics, update()
 * copies the statics back, and onRenderImage() hands the instance's values to the material. The
 * material is made for the first image drawn and released in onDisable(), so a component enabled
 * again builds a new one.
 */
#include "game/effects/Clay_Shader.h"

#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"

namespace game {

float Clay_Shader::ChangeThreshold = 0.0f;
float Clay_Shader::ChangeDotSize = 0.0f;

namespace {

constexpr float kClockWrap = 100.0f;

struct Cell {
    float x, y;
};
// Offsets into the backdrop texture, by Background 0 to 8; any other value takes (0, 0).
constexpr Cell kCells[] = {{0.75f, 0.5f}, {0, 0.25f},     {0.25f, 0.25f}, {0.5f, 0.25f}, {0.75f, 0.25f},
                           {0, 0},        {0.25f, 0},     {0.5f, 0},      {0.75f, 0}};

// The exact float comparison relies on update() having rounded Background: 3 gives (0.5, 0.25),
// while 2.5 or 9 would fall through to (0, 0).
Cell cellOf(float background) {
    for (int i = 0; i < static_cast<int>(std::size(kCells)); ++i)
        if (background == static_cast<float>(i)) return kCells[i];
    return {0, 0};
}

}  // namespace

// Only an exact half looks at parity: 2.5 gives 2, 3.5 gives 4, and -1.5 gives -2 because its
// floor, -2, is even.
float roundHalfEven(float v) {
    const float below = std::floor(v);
    const float rest = v - below;
    if (rest < 0.5f) return below;
    if (rest > 0.5f) return below + 1;
    return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

void Clay_Shader::start() {
    // update() copies the statics into the instance, so without these two lines the scene's own
    // values would be overwritten.
    ChangeThreshold = Threshold;
    ChangeDotSize = DotSize;
    Texture2 = eng::loadTexture(world(), "ClayShader");
    SCShader = eng::findShader(world(), "ClayShader/Clay");
    if (!world().service<eng::Graphics>().supportsImageEffects()) setEnabled(false);
}

void Clay_Shader::update() {
    // A direct write to Threshold or DotSize lasts only until the next update; change the statics
    // instead.
    Threshold = ChangeThreshold;
    DotSize = ChangeDotSize;
    Background = roundHalfEven(Background);
    Inverse = roundHalfEven(Inverse);
}

void Clay_Shader::onRenderImage(eng::RenderTexture& source, eng::RenderTexture& destination) {
    // Without the shader the image must still reach the destination, so it is copied unchanged.
    if (!SCShader) {
        eng::blit(source, destination);
        return;
    }
    TimeX += time().deltaTime();
    // Restarts at zero instead of carrying the excess: 99.99 plus 0.02 becomes 0, not 0.01.
    if (TimeX > kClockWrap) TimeX = 0;
    if (!SCMaterial) SCMaterial = std::make_shared<eng::Material>(SCShader);
    eng::Material& m = *SCMaterial;
    const Cell cell = cellOf(Background);
    m.setFloat("_TimeX", TimeX);
    m.setFloat("_Distortion", Threshold);
    m.setFloat("_DotSize", DotSize);
    m.setFloat("_BackGroundX", cell.x);
    m.setFloat("_BackGroundY", cell.y);
    m.setTexture("_MainTex2", Texture2);
    m.setFloat("_Inverse", Inverse);
    eng::blit(source, destination, m);
}

void Clay_Shader::onDisable() {
    // There is no material yet if no image has been drawn through the shader since the last
    // release.
    if (!SCMaterial) return;
    SCMaterial->destroy();
    SCMaterial.reset();
}

ENG_COMPONENT(Clay_Shader, eng::Behaviour) {
    c.field("Background", &Clay_Shader::Background);
    c.field("DotSize", &Clay_Shader::DotSize);
    c.field("Inverse", &Clay_Shader::Inverse);
    c.field("Threshold", &Clay_Shader::Threshold);
    c.field("TimeX", &Clay_Shader::TimeX);
}

}  // namespace game
