/*
 * Checks a camera effect that redraws the rendered image through a shader, and the rounding it
 * applies to its settings. The fixture registers a shader and a backdrop texture by name, then
 * each test adds a camera with the effect, runs frames and reads the inputs back from the material
 * the image was drawn with. Settings are shared between cameras, so the order in which the effects
 * start matters. The last two tests do without the registered assets: one uses an empty data
 * folder, the other the game's own data.
 */
#include "EffectsFixture.h"
#include "support/TestWorld.h"
#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "game/effects/Clay_Shader.h"

namespace {

using Effects = test::EffectsTest;

TEST(EffectsRounding, HalvesGoToTheEvenNeighbour) {
    // Exact halves go to the even side for both signs, as 2.5 to 2 and 3.5 to 4; other values go
    // to the nearest whole number.
    const std::pair<float, float> cases[] = {{2.5f, 2},  {3.5f, 4},   {0.5f, 0},  {1.5f, 2},  {-2.5f, -2},
                                             {-3.5f, -4}, {2.4f, 2},  {2.6f, 3},  {-0.6f, -1}, {7, 7}};
    for (auto [in, out] : cases) EXPECT_EQ(game::roundHalfEven(in), out) << in;
}

struct EffectsClay : Effects {
    std::shared_ptr<eng::Texture> backdrop = std::make_shared<eng::Texture>();
    void SetUp() override {
        Effects::SetUp();
        auto shader = std::make_shared<eng::Shader>();
        shader->name = "ClayShader/Clay";
        backdrop->name = "ClayShader";
        // Registered before a camera exists, so the effect picks up this very backdrop and a test
        // can compare it by pointer.
        w->service<eng::AssetStore>().add("shaders", "ClayShader/Clay", shader);
        w->service<eng::AssetStore>().add("textures", "ClayShader", backdrop);
    }
    std::pair<eng::Camera*, game::Clay_Shader*> camera(const char* name, float threshold) {
        eng::GameObject* g = make(name);
        auto* cam = g->addComponent<eng::Camera>();
        auto* clay = g->addComponent<game::Clay_Shader>();
        // Set before the first frame, because the starting effect passes its settings on to the
        // others.
        clay->Threshold = threshold;
        return {cam, clay};
    }
    // Valid only after a frame in which the effect drew: an image that was not redrawn has no
    // material, and this would dereference null.
    static float param(const eng::Camera* cam, const char* name) { return cam->image().drawnWith()->getFloat(name); }
};

TEST_F(EffectsClay, RedrawsTheCameraImageThroughTheShaderWithItsInputs) {
    auto [cam, clay] = camera("cam", 0.3f);
    clay->DotSize = 2;
    clay->Inverse = 0.6f;
    frame();
    EXPECT_EQ(cam->image().content(), "ClayShader/Clay(camera cam)");
    ASSERT_NE(cam->image().drawnWith(), nullptr);
    const eng::Material& m = *cam->image().drawnWith();
    // The clock begins at 1, not 0, and the first frame adds its own length.
    EXPECT_FLOAT_EQ(m.getFloat("_TimeX"), 1 + test::kFrame);
    EXPECT_FLOAT_EQ(m.getFloat("_Distortion"), 0.3f);
    EXPECT_FLOAT_EQ(m.getFloat("_DotSize"), 2);
    // 0.6 reaches the shader rounded to 1.
    EXPECT_FLOAT_EQ(m.getFloat("_Inverse"), 1);
    EXPECT_EQ(m.getTexture("_MainTex2"), backdrop);
}

TEST_F(EffectsClay, BackdropCellByTheRoundedBackground) {
    struct Case {
        float background, kept, x, y;
    };
    // Cells are a quarter of the texture wide and high: 1 to 4 run along y = 0.25 and 5 to 8 along
    // y = 0, while 0 has its own cell. Numbers outside 0 to 8 get the cell at the origin.
    const Case cases[] = {
        {0, 0, 0.75f, 0.5f},  {1, 1, 0, 0.25f},      {2.5f, 2, 0.25f, 0.25f}, {3.5f, 4, 0.75f, 0.25f},
        {5, 5, 0, 0},         {6.2f, 6, 0.25f, 0},    {7, 7, 0.5f, 0},         {8, 8, 0.75f, 0},
        {9, 9, 0, 0},         {-1, -1, 0, 0},
    };
    auto [cam, clay] = camera("cam", 0);
    for (const Case& c : cases) {
        clay->Background = c.background;
        frame();
        // The rounded number is written back to the field, so 2.5 reads as 2 afterwards.
        EXPECT_EQ(clay->Background, c.kept) << c.background;
        EXPECT_EQ(param(cam, "_BackGroundX"), c.x) << c.background;
        EXPECT_EQ(param(cam, "_BackGroundY"), c.y) << c.background;
    }
}

TEST_F(EffectsClay, ClockStartsAgainAtZeroPastAHundred) {
    auto [cam, clay] = camera("cam", 0);
    frame();
    // One more frame makes 100.0056, which is past the limit. The clock then drops to exactly 0
    // instead of keeping the remainder.
    clay->TimeX = 99.99f;
    frame();
    EXPECT_EQ(clay->TimeX, 0.0f);
    frame();
    EXPECT_FLOAT_EQ(clay->TimeX, test::kFrame);
}

TEST_F(EffectsClay, CamerasShareTheSettingsOfTheLastToStart) {
    auto [first, a] = camera("first", 0.2f);
    auto [second, b] = camera("second", 0.7f);
    frame();
    // The second effect starts last and overwrites the shared threshold, and the first one reads
    // it back over its own 0.2.
    EXPECT_EQ(a->Threshold, 0.7f);
    EXPECT_EQ(b->Threshold, 0.7f);
    EXPECT_FLOAT_EQ(param(first, "_Distortion"), 0.7f);
    EXPECT_FLOAT_EQ(param(second, "_Distortion"), 0.7f);
}

TEST_F(EffectsClay, SwitchedOffItDestroysItsMaterial) {
    auto [cam, clay] = camera("cam", 0);
    frame();
    // This extra owner keeps the material alive after the component lets go of it, so its
    // destroyed state can still be read.
    std::shared_ptr<eng::Material> made = clay->SCMaterial;
    ASSERT_NE(made, nullptr);
    clay->setEnabled(false);
    // No frame runs in between, so the cleanup has to happen in the switching off itself.
    EXPECT_TRUE(made->destroyed());
    EXPECT_EQ(clay->SCMaterial, nullptr);
    frame();
    EXPECT_EQ(cam->image().content(), "camera cam");
}

TEST_F(EffectsClay, WithoutImageEffectsOnTheDeviceItSwitchesItselfOff) {
    w->service<eng::Graphics>().setSupportsImageEffects(false);
    auto [cam, clay] = camera("cam", 0);
    frame();
    EXPECT_FALSE(clay->enabled());
    EXPECT_EQ(cam->image().content(), "camera cam");
}

TEST_F(Effects, WithoutItsShaderTheImagePassesThroughUnchanged) {
    test::TempDir empty;  // a data folder without the shader and its backdrop
    eng::WorldConfig c;
    c.dataDir = empty.path();
    c.prefsPath = ":memory:";
    // Replaces the fixture's world, so objects may only be made after this point.
    w = std::make_unique<eng::World>(c);
    eng::GameObject* g = make("cam");
    auto* cam = g->addComponent<eng::Camera>();
    auto* clay = g->addComponent<game::Clay_Shader>();
    frame();
    EXPECT_EQ(clay->SCShader, nullptr);
    EXPECT_EQ(cam->image().content(), "camera cam");
    EXPECT_EQ(cam->image().drawnWith(), nullptr);
    // The clock has not moved from its starting value, since it advances only when the effect
    // draws.
    EXPECT_EQ(clay->TimeX, 1.0f);
}

TEST_F(Effects, TheGameShipsTheShaderAndItsBackdrop) {
    eng::GameObject* g = make("cam");
    g->addComponent<eng::Camera>();
    auto* clay = g->addComponent<game::Clay_Shader>();
    frame();
    ASSERT_NE(clay->SCShader, nullptr);
    ASSERT_NE(clay->Texture2, nullptr);
    EXPECT_EQ(clay->SCShader->textures.at("_MainTex2"), clay->Texture2);
}

}  // namespace
