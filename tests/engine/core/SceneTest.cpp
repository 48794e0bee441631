#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/SceneLoader.h"
#include "support/TestWorld.h"

using test::Journal;
using test::Recorder;

namespace {

constexpr const char* kBuild = R"({ "scenes": [
  { "name": "MainMenu", "file": "menu.json" },
  { "name": "test gameplay", "file": "play.json" },
  { "name": "broken", "file": "broken.json" } ] })";

constexpr const char* kMenu = R"({ "objects": [ { "name": "Menu" } ] })";

constexpr const char* kPlay = R"({ "objects": [
  { "name": "GamePlay", "tag": "Finish", "position": [1, 2, 3], "rotation": [0, 90, 0],
    "components": [ { "type": "Recorder", "fields": {
        "value": 5, "speed": 1.5, "label": "go", "target": "Level1/Stop", "targets": ["Level1", null, "GamePlay"] } } ] },
  { "name": "Level1", "active": false, "children": [ { "name": "Stop" } ] },
  { "template": "Props/Cone", "name": "Cone1", "position": [4, 0, 0] } ] })";

constexpr const char* kCone = R"({ "object": { "name": "Cone", "children": [ { "name": "Tip" } ],
  "components": [ { "type": "Recorder", "fields": { "target": "Cone/Tip" } } ] } })";

struct Scenes : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w;
    void SetUp() override {
        dir.write("build.json", kBuild);
        dir.write("menu.json", kMenu);
        dir.write("play.json", kPlay);
        dir.write("broken.json", "{ \"objects\": [ ");
        dir.write("resources/Props/Cone.json", kCone);
        eng::WorldConfig c;
        c.dataDir = dir.path();
        c.prefsPath = ":memory:";
        w = std::make_unique<eng::World>(c);
    }
};

TEST_F(Scenes, LoadsObjectsFieldsReferencesAndTemplates) {
    ASSERT_TRUE(w->loadSceneNow(1));
    EXPECT_EQ(w->activeSceneName(), "test gameplay");
    EXPECT_EQ(w->activeSceneIndex(), 1);
    auto* gp = w->find("GamePlay");
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->tag(), "Finish");
    EXPECT_EQ(gp->transform().localEulerAngles(), eng::Vec3(0, 90, 0));
    auto* r = gp->getComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->value, 5);
    EXPECT_EQ(r->label, "go");
    auto* level = w->findIncludingInactive("Level1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(r->target.get(), level->childByName("Stop"));
    EXPECT_EQ(r->targets.at(0), level);
    EXPECT_FALSE(r->targets[1]);
    EXPECT_EQ(r->targets.at(2), gp);
    auto* cone = w->find("Cone1");
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->getComponent<Recorder>()->target.get(), cone->childByName("Tip"));
    EXPECT_FLOAT_EQ(cone->transform().position().x, 4.0f);
}

TEST_F(Scenes, SceneLoadedComesAfterEnableAndBeforeStart) {
    Journal j;
    auto* listener = w->createObject("listener");
    w->dontDestroyOnLoad(listener);
    auto* l = listener->addComponent<Recorder>();
    w->onSceneLoaded(l, [&](int index, const std::string& name) {
        auto* gp = w->find("GamePlay");
        if (gp) gp->getComponent<Recorder>()->journal = &j;
        j.add("loaded " + std::to_string(index) + " " + name);
    });
    ASSERT_TRUE(w->loadSceneNow(1));
    EXPECT_EQ(j.joined(), "loaded 1 test gameplay");
    w->frame(test::kDt);
    EXPECT_EQ(j.lines.at(1), "r.start");
    EXPECT_EQ(w->find("listener"), listener);
}

TEST_F(Scenes, DeferredAndAsynchronousLoads) {
    ASSERT_TRUE(w->loadSceneNow(0));
    w->loadScene(1);
    EXPECT_EQ(w->activeSceneIndex(), 0);
    w->frame(test::kDt);
    EXPECT_EQ(w->activeSceneIndex(), 1);
    EXPECT_EQ(w->find("Menu"), nullptr);

    eng::AsyncOperation op = w->loadSceneAsync(0);
    EXPECT_FALSE(op.isDone());
    float last = op.progress();
    int frames = 0;
    while (!op.isDone() && frames < 10) {
        w->frame(test::kDt);
        EXPECT_GE(op.progress(), last);
        last = op.progress();
        ++frames;
    }
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.failed());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(w->activeSceneName(), "MainMenu");
}

struct BadScene {
    const char* name;
    const char* text;
    const char* where;  // part of the message naming the place
};

TEST_F(Scenes, ABadFileFailsWithItsPathAndLeavesTheRunningScene) {
    const BadScene cases[] = {
        {"syntax", "{ \"objects\": [ ", "not valid JSON"},
        {"type", R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
         "$.objects[0].components[0].type: unknown component type \"Nope\""},
        {"field", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "fields": { "value": "x" } } ] } ] })",
         "$.objects[0].components[0].fields.value: expected a whole number"},
        {"vector", R"({ "objects": [ { "name": "A", "position": [1, "y", 3] } ] })", "$.objects[0].position[1]"},
        {"reference", R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "components": [ { "type": "Recorder", "fields": { "targets": ["A", "A/C"] } } ] } ] } ] })",
         "$.objects[0].children[0].components[0].fields.targets[1]: reference \"A/C\" resolves to nothing"},
        {"unknownfield", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "fields": { "nope": 1 } } ] } ] })",
         "has no field \"nope\""},
        {"shape", R"({ "things": [] })", "$.things: unknown key"},
    };
    ASSERT_TRUE(w->loadSceneNow(0));
    std::size_t objects = w->objectCount();
    for (const BadScene& c : cases) {
        std::string file = std::string(c.name) + ".json";
        dir.write(file, c.text);
        std::string error;
        EXPECT_FALSE(w->loadSceneFile(dir.file(file), &error)) << c.name;
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        EXPECT_EQ(w->activeSceneName(), "MainMenu");
        EXPECT_NE(w->find("Menu"), nullptr);
        EXPECT_EQ(w->objectCount(), objects) << c.name;
    }
    std::string error;
    EXPECT_FALSE(w->loadSceneNow(7, &error));
    EXPECT_NE(error.find("build index 7"), std::string::npos);
    EXPECT_FALSE(w->loadSceneNow(2, &error));
    EXPECT_NE(error.find("broken.json"), std::string::npos);
    EXPECT_NE(w->find("Menu"), nullptr);
}

TEST_F(Scenes, TemplatesByPathAndTheirErrors) {
    ASSERT_TRUE(w->loadSceneNow(0));
    auto t = w->loadResource("Props/Cone");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(w->loadResource("/Props/Cone"), t);  // cached
    auto* a = w->instantiate(*t, {0, 1, 0}, eng::Quat(1, 0, 0, 0));
    auto* b = w->instantiate(*t, {0, 2, 0}, eng::Quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Cone(Clone)");
    EXPECT_EQ(b->getComponent<Recorder>()->target.get(), b->childByName("Tip"));
    EXPECT_EQ(w->loadResource("Props/Missing"), nullptr);
    EXPECT_EQ(w->loadResource("../build"), nullptr);
    EXPECT_TRUE(w->log().contains("leaves the resources folder"));
}

}  // namespace
