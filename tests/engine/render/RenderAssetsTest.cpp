/*
 * Loads shaders, textures, materials, meshes and scenes from JSON files that the fixture writes
 * into a temporary directory before it builds the world on it. An asset's name is its path under
 * the folder of its kind, without the extension, and assets refer to one another by such names.
 * The tests compare pointers to show that a name yields one shared object, and read the log or the
 * error text for names and contents that cannot be loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/Register.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

namespace {

struct RenderAssets : ::testing::Test {
    // Declared before the world, so it is destroyed after it and the files outlast the world that
    // reads them.
    test::TempDir dir;
    std::unique_ptr<eng::World> w;

    void SetUp() override {
        dir.write("resources/shaders/ClayShader/Clay.json", R"({ "floats": { "_TimeX": 1 }, "textures": { "_MainTex2": "ClayShader" } })");
        // The picture file named here is never written, and the texture still loads: its size
        // comes from this description.
        dir.write("resources/textures/ClayShader.json", R"({ "width": 512, "height": 256, "file": "ClayShader.png" })");
        dir.write("resources/materials/Road.json",
                  R"({ "shader": "ClayShader/Clay", "floats": { "_Glossiness": 0.25 }, "offsets": { "_MainTex": [0.5, 0] } })");
        dir.write("resources/meshes/Quad.json", R"({ "vertices": [[0,0,0],[1,0,0],[1,1,0],[0,1,0]], "triangles": [0,1,2, 0,2,3] })");
        // With a single vertex, 0 is the only valid index, so the 7 is out of range.
        dir.write("resources/meshes/Broken.json", R"({ "vertices": [[0,0,0]], "triangles": [0,0,7] })");
        dir.write("resources/materials/Typo.json", R"({ "flaots": {} })");
        dir.write("resources/materials/BadValue.json", R"({ "floats": { "_Glossiness": "high" } })");
        dir.write("scene.json", R"({ "objects": [
            { "name": "A", "components": [ { "type": "MeshRenderer", "fields": { "materials": ["Road"] } },
                                           { "type": "MeshFilter", "fields": { "mesh": "Quad" } } ] },
            { "name": "B", "components": [ { "type": "MeshRenderer", "fields": { "materials": ["Road"] } } ] } ] })");
        eng::WorldConfig c;
        c.dataDir = dir.path();
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
    }
};

TEST_F(RenderAssets, LoadedByNameAndSharedByEveryUser) {
    auto shader = eng::findShader(*w, "ClayShader/Clay");
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(shader->textures.at("_MainTex2"), nullptr);
    EXPECT_EQ(shader->textures.at("_MainTex2")->width, 512);
    EXPECT_EQ(eng::loadTexture(*w, "ClayShader"), shader->textures.at("_MainTex2"));

    ASSERT_TRUE(w->loadSceneFile(dir.file("scene.json")));
    auto* a = w->find("A")->getComponent<eng::MeshRenderer>();
    auto* b = w->find("B")->getComponent<eng::MeshRenderer>();
    ASSERT_NE(a->sharedMaterial(), nullptr);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial()->shader(), shader);
    // Road.json sets no _TimeX, so this 1 comes from the shader's default, while _Glossiness comes
    // from the material itself.
    EXPECT_FLOAT_EQ(a->sharedMaterial()->getFloat("_TimeX"), 1.0f);
    EXPECT_FLOAT_EQ(a->sharedMaterial()->getFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(a->sharedMaterial()->mainTextureOffset(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(a->getComponent<eng::MeshFilter>()->mesh->triangleCount(), 2u);
}

TEST_F(RenderAssets, MissingOrBadFilesGiveNullAndOneClearLine) {
    struct Case {
        const char* name;
        const char* logFragment;
    } cases[] = {
        {"Missing", "materials \"Missing\" not found"},
        {"Typo", "Typo.json: $.flaots: unknown key \"flaots\""},
        {"BadValue", "BadValue.json: $.floats._Glossiness: expected a number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::loadMaterial(*w, c.name), nullptr) << c.name;
        // A second attempt also gives null but must not log again, which the count of one below
        // checks.
        EXPECT_EQ(eng::loadMaterial(*w, c.name), nullptr) << c.name;
        EXPECT_EQ(w->log().count(c.logFragment), 1u) << c.name;
    }
    EXPECT_EQ(eng::loadMesh(*w, "Broken"), nullptr);
    EXPECT_TRUE(w->log().contains("Broken.json: $.triangles[2]: vertex index 7 out of range"));
    EXPECT_EQ(eng::findShader(*w, "../outside"), nullptr);
}

TEST_F(RenderAssets, SceneNamingAMissingMaterialFailsWithItsPath) {
    dir.write("bad.json", R"({ "objects": [ { "name": "A", "components": [
        { "type": "MeshRenderer", "fields": { "materials": ["Road", "Nope"] } } ] } ] })");
    std::string error;
    // Road loads, so the error has to name index 1, the second entry of the list, and the scene as
    // a whole is refused.
    EXPECT_FALSE(w->loadSceneFile(dir.file("bad.json"), &error));
    EXPECT_NE(error.find("materials[1]"), std::string::npos) << error;
    EXPECT_NE(error.find("no material named \"Nope\""), std::string::npos) << error;
}

}  // namespace
