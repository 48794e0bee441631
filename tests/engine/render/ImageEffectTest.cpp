/*
 * Runs a world for whole frames and checks which image a camera ends up with when behaviours on
 * its object declare an image effect. The image's content is a text that names each material it
 * was drawn through, so the nesting in that text shows the order of the effects. Tint draws
 * through its own material and Pass through none; the tests add, disable or forbid them, run a
 * frame and read the camera's image.
 */
#include <gtest/gtest.h>

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/TestWorld.h"

namespace {

// An effect that draws the image through its own material, tinted by a number.
struct Tint : eng::Behaviour {
    // Each instance builds its own material, so two tints in one chain can hold different amounts.
    // The shader is only a name, which is what appears in the image's content.
    std::shared_ptr<eng::Material> mat = [] {
        auto s = std::make_shared<eng::Shader>();
        s->name = "Tint";
        return std::make_shared<eng::Material>(s);
    }();
    float amount = 0;
    bool hasImageEffect() const override { return true; }
    void onRenderImage(eng::RenderTexture& src, eng::RenderTexture& dst) override {
        mat->setFloat("_Amount", amount);
        eng::blit(src, dst, *mat);
    }
};

// An effect that passes the image through.
struct Pass : eng::Behaviour {
    bool hasImageEffect() const override { return true; }
    void onRenderImage(eng::RenderTexture& src, eng::RenderTexture& dst) override { eng::blit(src, dst); }
};

struct ImageEffects : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    // Declared after the world, because its initialiser uses it.
    eng::Camera* cam = w->createObject("Main")->addComponent<eng::Camera>();
};

TEST_F(ImageEffects, WithoutEffectsTheImageIsCopied) {
    w->frame(test::kDt);
    EXPECT_EQ(cam->image().content(), "camera Main");
    EXPECT_EQ(cam->image().width(), 1280);
    EXPECT_EQ(cam->image().drawnWith(), nullptr);
}

TEST_F(ImageEffects, EffectsChainInComponentOrder) {
    auto* first = cam->gameObject()->addComponent<Tint>();
    cam->gameObject()->addComponent<Pass>();
    auto* second = cam->gameObject()->addComponent<Tint>();
    first->amount = 1;
    second->amount = 2;
    w->frame(test::kDt);
    EXPECT_EQ(cam->image().content(), "Tint(Tint(camera Main))");
    ASSERT_NE(cam->image().drawnWith(), nullptr);
    EXPECT_FLOAT_EQ(cam->image().drawnWith()->getFloat("_Amount"), 2.0f);
    // What a screen redraws: both tints in order, the pass-through adding none.
    ASSERT_EQ(cam->image().drawnThrough().size(), 2u);
    EXPECT_FLOAT_EQ(cam->image().drawnThrough()[0]->getFloat("_Amount"), 1.0f);
    EXPECT_FLOAT_EQ(cam->image().drawnThrough()[1]->getFloat("_Amount"), 2.0f);

    second->setEnabled(false);
    w->frame(test::kDt);
    EXPECT_EQ(cam->image().content(), "Tint(camera Main)");
    EXPECT_FLOAT_EQ(cam->image().drawnWith()->getFloat("_Amount"), 1.0f);  // as it was at the draw
}

TEST_F(ImageEffects, DeviceWithoutSupportPassesThrough) {
    cam->gameObject()->addComponent<Tint>();
    w->service<eng::Graphics>().setSupportsImageEffects(false);
    w->frame(test::kDt);
    EXPECT_EQ(cam->image().content(), "camera Main");
}

TEST_F(ImageEffects, DisabledCameraIsNotDrawn) {
    w->frame(test::kDt);
    cam->gameObject()->addComponent<Tint>();
    cam->setEnabled(false);
    w->frame(test::kDt);
    // A redraw would have read "Tint(camera Main)"; the old text shows that the image of the first
    // frame was left as it was.
    EXPECT_EQ(cam->image().content(), "camera Main");
}

}  // namespace
