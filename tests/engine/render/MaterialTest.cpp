/*
 * Checks who sees a change to a material held by mesh renderers, and how a material finds its
 * values. Two renderers start with the same shared material: sharedMaterial() gives the object in
 * use without copying, while material() and materials() swap in a copy that belongs to that
 * renderer. The later tests cover lists of slots, copied game objects and a material's fallback to
 * its shader's defaults.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

namespace {

using eng::Material;

struct Renderers : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    std::shared_ptr<Material> shared = std::make_shared<Material>();
    eng::MeshRenderer* a = nullptr;
    eng::MeshRenderer* b = nullptr;

    void SetUp() override {
        shared->name = "Road";
        a = w->createObject("A")->addComponent<eng::MeshRenderer>();
        b = w->createObject("B")->addComponent<eng::MeshRenderer>();
        a->setSharedMaterial(shared);
        b->setSharedMaterial(shared);
    }
};

TEST_F(Renderers, SharedMaterialMovesEveryUser) {
    a->sharedMaterial()->setMainTextureOffset({0.25f, 0});
    EXPECT_EQ(b->sharedMaterial()->mainTextureOffset(), eng::Vec2(0.25f, 0));
}

TEST_F(Renderers, OwnCopyIsMadeOnceOnFirstAccess) {
    shared->setMainTextureOffset({0.5f, 0});
    auto own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name, "Road (Instance)");
    EXPECT_EQ(own->mainTextureOffset(), eng::Vec2(0.5f, 0));  // starts as the shared one was
    own->setMainTextureOffset({0, -3});
    EXPECT_EQ(a->material(), own);  // not copied again
    // From here both accessors give the copy: this renderer has left the shared material and the
    // other has not.
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(shared->mainTextureOffset(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST_F(Renderers, MaterialListKeepsOwnCopiesWhenPutBack) {
    auto other = std::make_shared<Material>();
    a->setSharedMaterials({shared, other, shared});
    auto mats = a->materials();
    ASSERT_EQ(mats.size(), 3u);
    EXPECT_NE(mats[0], shared);
    EXPECT_NE(mats[1], other);
    EXPECT_NE(mats[0], mats[2]);  // one copy per slot
    auto picked = std::make_shared<Material>();
    mats[1] = picked;
    // The list now mixes two copies made for this renderer with a material from outside, so only
    // slot 1 is copied on the next access.
    a->setSharedMaterials(mats);
    auto again = a->materials();
    EXPECT_EQ(again[0], mats[0]);  // a copy put back is still this renderer's own
    EXPECT_NE(again[1], picked);   // the new shared one is copied on access
    EXPECT_EQ(again[2], mats[2]);
}

TEST_F(Renderers, CopiedObjectSharesButDoesNotOwn) {
    auto own = a->material();
    auto* copy = w->instantiate(*a->gameObject())->getComponent<eng::MeshRenderer>();
    EXPECT_EQ(copy->sharedMaterial(), own);
    // The clone starts on the original's copy without owning it, so its first access makes another
    // one. If ownership were carried over, both objects would change one material.
    EXPECT_NE(copy->material(), own);
}

TEST(MaterialValues, ShaderDefaultsThenSetValues) {
    auto shader = std::make_shared<eng::Shader>();
    shader->name = "ClayShader/Clay";
    shader->floats["_TimeX"] = 1.0f;
    shader->colors["_Color"] = eng::Color::white();
    Material m(shader);
    EXPECT_EQ(m.name, "ClayShader/Clay");
    EXPECT_FLOAT_EQ(m.getFloat("_TimeX"), 1.0f);
    EXPECT_EQ(m.color(), eng::Color::white());
    EXPECT_FALSE(m.hasProperty("_Distortion"));
    EXPECT_FLOAT_EQ(m.getFloat("_Distortion"), 0.0f);
    m.setFloat("_Distortion", 0.3f);
    auto tex = std::make_shared<eng::Texture>();
    m.setTexture("_MainTex2", tex);
    EXPECT_FLOAT_EQ(m.getFloat("_Distortion"), 0.3f);
    EXPECT_EQ(m.getTexture("_MainTex2"), tex);
    EXPECT_FLOAT_EQ(shader->floats.at("_TimeX"), 1.0f);

    auto held = std::make_shared<Material>(m);
    auto other = held;
    // Destroying acts on the material and not on one pointer, so other, which shares it, sees it
    // destroyed and its value of 0.3 gone.
    held->destroy();
    EXPECT_TRUE(other->destroyed());
    EXPECT_FALSE(other->hasProperty("_Distortion"));
}

}  // namespace
