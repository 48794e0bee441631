/*
 * Loads scenes and templates through a whole eng::World: JSON goes into a temporary folder, a
 * world reads it, and the tests look at the resulting objects, scene name, error text and log. The
 * fixture supplies the folder, a build list of three scenes and one template, and several tests
 * write further files of their own. Immediate loads give a bool and can fill an error string,
 * while deferred ones need frames to be run before they show. The failure tests start from the
 * menu scene, so that a surviving "Menu" object proves that the running scene was kept.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/SceneLoader.h"
#include "support/TestWorld.h"

using test::Journal;
using test::Recorder;

namespace {

// The position in this list is the build index that the tests pass: 0 is MainMenu, 1 is test
// gameplay, 2 is broken. Reordering it changes what they load.
constexpr const char* kBuild = R"({ "scenes": [
  { "name": "MainMenu", "file": "menu.json" },
  { "name": "test gameplay", "file": "play.json" },
  { "name": "broken", "file": "broken.json" } ] })";

constexpr const char* kMenu = R"({ "objects": [ { "name": "Menu" } ] })";

// "Level1/Stop" lies under an inactive root, so resolving references has to reach inactive objects
// too. The null in "targets" keeps its slot as an empty entry, which leaves "GamePlay" at index 2.
// The last object overrides both the name and the position of its template.
constexpr const char* kPlay = R"({ "objects": [
  { "name": "GamePlay", "tag": "Finish", "position": [1, 2, 3], "rotation": [0, 90, 0],
    "components": [ { "type": "Recorder", "fields": {
        "value": 5, "speed": 1.5, "label": "go", "target": "Level1/Stop", "targets": ["Level1", null, "GamePlay"] } } ] },
  { "name": "Level1", "active": false, "children": [ { "name": "Stop" } ] },
  { "template": "Props/Cone", "name": "Cone1", "position": [4, 0, 0] } ] })";

// The target path starts with the template's own root name, though instances are called Cone1 or
// Cone(Clone). It still has to resolve to the Tip of the instance being built.
constexpr const char* kCone = R"({ "object": { "name": "Cone", "children": [ { "name": "Tip" } ],
  "components": [ { "type": "Recorder", "fields": { "target": "Cone/Tip" } } ] } })";

// The folder is declared before the world, so the world is destroyed first. GoogleTest makes a new
// fixture for each test, so files that one test adds or overwrites do not reach the next.
struct Scenes : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<eng::World> w;
    void SetUp() override {
        dir.write("build.json", kBuild);
        dir.write("menu.json", kMenu);
        dir.write("play.json", kPlay);
        // The array and the object are never closed, so build index 2 is listed but cannot be
        // parsed.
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
    // Level1 is loaded inactive, and the plain find passes over inactive objects.
    auto* level = w->findIncludingInactive("Level1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(r->target.get(), level->childByName("Stop"));
    EXPECT_EQ(r->targets.at(0), level);
    EXPECT_FALSE(r->targets[1]);
    EXPECT_EQ(r->targets.at(2), gp);
    auto* cone = w->find("Cone1");
    ASSERT_NE(cone, nullptr);
    // The reference was written as "Cone/Tip", yet this instance is named Cone1, so it cannot have
    // been resolved by looking up the final name.
    EXPECT_EQ(cone->getComponent<Recorder>()->target.get(), cone->childByName("Tip"));
    EXPECT_FLOAT_EQ(cone->transform().position().x, 4.0f);
}

TEST_F(Scenes, SceneLoadedComesAfterEnableAndBeforeStart) {
    Journal j;
    auto* listener = w->createObject("listener");
    // Without this the load of scene 1 would destroy the listener along with the rest of the old
    // scene.
    w->dontDestroyOnLoad(listener);
    auto* l = listener->addComponent<Recorder>();
    w->onSceneLoaded(l, [&](int index, const std::string& name) {
        auto* gp = w->find("GamePlay");
        // The journal is attached only here, inside the callback. Whatever this recorder reports
        // earlier goes unrecorded, and whatever it reports later lands behind the "loaded" line.
        if (gp) gp->getComponent<Recorder>()->journal = &j;
        j.add("loaded " + std::to_string(index) + " " + name);
    });
    ASSERT_TRUE(w->loadSceneNow(1));
    // A single entry means that the recorder reported nothing between the callback and the end of
    // the load. Its start comes as the second entry, once a frame has run.
    EXPECT_EQ(j.joined(), "loaded 1 test gameplay");
    w->frame(test::kDt);
    EXPECT_EQ(j.lines.at(1), "r.start");
    EXPECT_EQ(w->find("listener"), listener);
}

TEST_F(Scenes, DeferredAndAsynchronousLoads) {
    ASSERT_TRUE(w->loadSceneNow(0));
    // The request is only queued: index 0 stays active until the next frame carries out the
    // change.
    w->loadScene(1);
    EXPECT_EQ(w->activeSceneIndex(), 0);
    w->frame(test::kDt);
    EXPECT_EQ(w->activeSceneIndex(), 1);
    EXPECT_EQ(w->find("Menu"), nullptr);

    eng::AsyncOperation op = w->loadSceneAsync(0);
    EXPECT_FALSE(op.isDone());
    float last = op.progress();
    int frames = 0;
    // The limit of ten frames makes a load that never completes fail at the check below instead of
    // hanging the test. Progress may stand still between frames but must not fall.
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

// One faulty scene file: the name serves as both file name and failure label, and the text is
// written out unchanged.
struct BadScene {
    const char* name;
    const char* text;
    const char* where;  // part of the message naming the place
};

TEST_F(Scenes, ABadFileFailsWithItsPathAndLeavesTheRunningScene) {
    // The expected places are paths from the root "$", with array positions counted from 0. In
    // "reference", "A" resolves and "A/C" does not, so the error points at targets[1]. The number
    // cases hit separate limits: 1e400 is too large for a double (about 1.8e308), 1e300 and -1e39
    // fit a double but not a float (about 3.4e38), and 2147483648 is one more than a 32-bit int
    // holds.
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
        // Numbers beyond what the reader or the field can hold.
        {"doubleoverflow", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "fields": { "speed": 1e400 } } ] } ] })",
         "$.objects[0].components[0].fields.speed: cannot be read at byte"},
        {"doubleoverflowinarray", R"({ "objects": [ { "name": "A" }, { "name": "B", "position": [0, -1e400, 0] } ] })",
         "$.objects[1].position[1]: cannot be read"},
        {"intrange", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "fields": { "value": 1e300 } } ] } ] })",
         "$.objects[0].components[0].fields.value: whole number 1e+300 is out of range"},
        {"intrangeexact", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "fields": { "value": 2147483648 } } ] } ] })",
         "$.objects[0].components[0].fields.value: whole number 2147483648 is out of range"},
        {"floatrange", R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "fields": { "speed": -1e39 } } ] } ] })",
         "$.objects[0].components[0].fields.speed: number -1e+39 is beyond the range of a float"},
        {"vectorrange", R"({ "objects": [ { "name": "A", "scale": [1, 1, 1e300] } ] })",
         "$.objects[0].scale[2]: number 1e+300 is beyond the range of a float"},
    };
    ASSERT_TRUE(w->loadSceneNow(0));
    // The count is the baseline for every case: a refused load that left some of its objects
    // behind would raise it, even if Menu were still there.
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
    // Index 7 lies past the three entries, so the message can only name the index. Index 2 is in
    // the list and fails at its file, so there the message names the file.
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
    // The leading slash must make no difference: both spellings have to yield the very same
    // template, not an equal copy.
    EXPECT_EQ(w->loadResource("/Props/Cone"), t);  // cached
    auto* a = w->instantiate(*t, {0, 1, 0}, eng::Quat(1, 0, 0, 0));
    auto* b = w->instantiate(*t, {0, 2, 0}, eng::Quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Cone(Clone)");
    // This is checked on the second clone, since a reference shared between instances would point
    // at the Tip of the first.
    EXPECT_EQ(b->getComponent<Recorder>()->target.get(), b->childByName("Tip"));
    EXPECT_EQ(w->loadResource("Props/Missing"), nullptr);
    // build.json does exist one level above the resources folder, so a null result alone could not
    // tell a refusal from a missing file. The log line settles it.
    EXPECT_EQ(w->loadResource("../build"), nullptr);
    EXPECT_TRUE(w->log().contains("leaves the resources folder"));
}

TEST_F(Scenes, NumbersBeyondADoubleInTheBuildListOrATemplateAreLoadErrors) {
    dir.write("resources/Props/Huge.json", R"({ "object": { "name": "Huge", "position": [1e400, 0, 0] } })");
    dir.write("huge.json", R"({ "objects": [ { "template": "Props/Huge" } ] })");
    ASSERT_TRUE(w->loadSceneNow(0));
    std::string error;
    EXPECT_FALSE(w->loadSceneFile(dir.file("huge.json"), &error));
    // The caller's error names the place in the scene that asked for the template. The reason why
    // the template could not be read goes to the log, with the template's own path.
    EXPECT_NE(error.find("huge.json: $.objects[0].template: no template \"Props/Huge\""), std::string::npos) << error;
    EXPECT_TRUE(w->log().contains("Huge.json: $.object.position[0]: cannot be read at byte")) << w->log().lines().back().text;
    EXPECT_NE(w->find("Menu"), nullptr);

    // The build list is read by a fresh world; the running scene came from a file outside it.
    dir.write("build.json", R"({ "scenes": [ { "name": "MainMenu", "file": "menu.json" },
                                 { "name": "x", "file": "play.json", "weight": 1e400 } ] })");
    eng::WorldConfig c;
    c.dataDir = dir.path();
    c.prefsPath = ":memory:";
    eng::World fresh(c);
    ASSERT_TRUE(fresh.loadSceneFile(dir.file("menu.json")));
    // Entry 0 is sound in itself, but the unreadable number in entry 1 makes the whole list
    // unusable, so index 0 fails as well.
    EXPECT_FALSE(fresh.loadSceneNow(0, &error));
    EXPECT_NE(error.find("build.json: $.scenes[1].weight: cannot be read"), std::string::npos) << error;
    fresh.loadScene("MainMenu");
    // Two loads have gone through the build list by now, one by index and one by name, and each
    // leaves its own log entry. The load by name is given no error string, so the log is where its
    // failure shows.
    EXPECT_EQ(fresh.log().count("build.json: $.scenes[1].weight"), 2u);
    EXPECT_NE(fresh.find("Menu"), nullptr);
}

// Templates that name templates: a cycle is refused with its members, and the depth limit
// counts across templates instead of starting afresh in each.
TEST_F(Scenes, TemplateCyclesAndDepthAcrossTemplates) {
    // Self names itself through a child. A names B through a child, but B names A at its root
    // object, which is why the scene error further down points at $.object.template.
    dir.write("resources/Loop/Self.json", R"({ "object": { "name": "Self", "children": [ { "template": "Loop/Self" } ] } })");
    dir.write("resources/Loop/A.json", R"({ "object": { "name": "A", "children": [ { "template": "Loop/B" } ] } })");
    dir.write("resources/Loop/B.json", R"({ "object": { "template": "Loop/A" } })");
    dir.write("resources/Loop/Leaf.json", R"({ "object": { "name": "Leaf" } })");
    dir.write("resources/Loop/Pair.json",
              R"({ "object": { "name": "Pair", "children": [ { "template": "Loop/Leaf" }, { "template": "Loop/Leaf" } ] } })");
    constexpr int kChain = 70;  // each link is two levels: the template's root and its child
    for (int i = 0; i < kChain; ++i) {
        // Each template names the next as its only child, and the last, T69, has none. For i = 0
        // the file reads { "object": { "name": "T0", "children": [ { "template": "Deep/T1" } ] }
        // }.
        std::string next = i + 1 < kChain ? R"(, "children": [ { "template": "Deep/T)" + std::to_string(i + 1) + R"(" } ])" : "";
        dir.write("resources/Deep/T" + std::to_string(i) + ".json",
                  R"({ "object": { "name": "T)" + std::to_string(i) + "\"" + next + " } }");
    }
    struct Case {
        const char* resource;
        const char* error;  // null: builds
    };
    // T0 pulls in all 70 templates and is refused, while T40 pulls in only the 30 from T40 to T69
    // and builds, so the depth limit lies between the two. A cycle is reported starting from the
    // template that was asked for.
    const Case cases[] = {
        {"Loop/Self", "templates use each other in a cycle: Loop/Self -> Loop/Self"},
        {"Loop/A", "templates use each other in a cycle: Loop/A -> Loop/B -> Loop/A"},
        {"Loop/B", "templates use each other in a cycle: Loop/B -> Loop/A -> Loop/B"},
        {"Deep/T0", "objects nest too deep"},
        {"Deep/T40", nullptr},
        {"Loop/Pair", nullptr},  // one template twice side by side is no cycle
    };
    ASSERT_TRUE(w->loadSceneNow(0));
    for (const Case& c : cases) {
        // Loading succeeds even for the cyclic templates, because the templates they name are
        // followed only when an instance is built.
        auto t = w->loadResource(c.resource);
        ASSERT_NE(t, nullptr) << c.resource;
        const std::size_t before = w->objectCount();
        eng::GameObject* g = w->instantiate(*t);
        if (!c.error) {
            EXPECT_NE(g, nullptr) << c.resource;
            continue;
        }
        EXPECT_EQ(g, nullptr) << c.resource;
        EXPECT_TRUE(w->log().contains(c.error)) << c.resource << ": " << w->log().lines().back().text;
        EXPECT_EQ(w->objectCount(), before) << c.resource;
    }
    // The T0 attempt left nothing behind, so this object comes from T40 and shows that its chain
    // was built down to the last link.
    EXPECT_NE(w->findIncludingInactive("T69"), nullptr);
    EXPECT_EQ(w->findIncludingInactive("Pair(Clone)")->children().size(), 2u);

    // "Before" is sound and stands ahead of the faulty entry. Its absence afterwards shows that a
    // failed load keeps none of the file's objects, not even the good ones.
    dir.write("loop.json", R"({ "objects": [ { "name": "Before" }, { "template": "Loop/A" } ] })");
    std::string error;
    EXPECT_FALSE(w->loadSceneFile(dir.file("loop.json"), &error));
    EXPECT_NE(error.find("B.json: $.object.template: templates use each other in a cycle: Loop/A -> Loop/B -> Loop/A"),
              std::string::npos)
        << error;
    EXPECT_EQ(w->activeSceneName(), "MainMenu");
    EXPECT_EQ(w->findIncludingInactive("Before"), nullptr);
}

// Unloading takes a whole scene out of the name and tag indexes at once; what stays keeps
// its scene order, and what went reads as empty.
TEST_F(Scenes, UnloadingLeavesTheKeptObjectsFindableInOrder) {
    // The scene brings three objects named Shared and two tagged Finish, with one of each nested,
    // so the indexes must drop children as well as roots.
    dir.write("crowd.json", R"({ "objects": [ { "name": "Shared", "tag": "Finish" }, { "name": "A" },
      { "name": "Shared", "children": [ { "name": "Shared", "tag": "Finish" }, { "name": "B" } ] }, { "name": "C" } ] })");
    // One kept object is created before the scene and another after it, so their entries enclose
    // those of the scene. Removing the middle must not disturb their order.
    auto* first = w->createObject("Shared");
    first->setTag("Finish");
    w->dontDestroyOnLoad(first);
    ASSERT_TRUE(w->loadSceneFile(dir.file("crowd.json")));
    // A Ref is held here instead of a plain pointer because it can still be tested after its
    // object is gone.
    eng::Ref<eng::GameObject> sceneObject(w->findIncludingInactive("A"));
    w->find("C")->setName("Shared");  // indexed under its new name only
    auto* later = w->createObject("Shared");
    later->setTag("Finish");
    w->dontDestroyOnLoad(later);
    EXPECT_EQ(w->findAllWithTag("Finish").size(), 4u);

    ASSERT_TRUE(w->loadSceneNow(0));
    EXPECT_FALSE(sceneObject);
    EXPECT_EQ(w->find("Shared"), first);
    EXPECT_EQ(w->findAllWithTag("Finish"), (std::vector<eng::GameObject*>{first, later}));
    // Lookup by name passes over the inactive first object and goes on to the next one in order.
    first->setActive(false);
    EXPECT_EQ(w->find("Shared"), later);
    EXPECT_EQ(w->find("Menu")->tag(), "Untagged");
    // Both kept objects carry Finish, so Menu is the only one left with the default tag.
    EXPECT_EQ(w->findWithTag("Untagged"), w->find("Menu"));

    // Several objects of one tag destroyed in one frame.
    std::vector<eng::GameObject*> row;
    for (int i = 0; i < 6; ++i) row.push_back(w->createObject("Row"));
    // The gaps fall at the front, at two neighbours in the middle and at the end, leaving only 1
    // and 4. The entries are checked after a frame has run.
    for (int i : {0, 2, 3, 5}) w->destroy(row[static_cast<std::size_t>(i)]);
    w->frame(test::kDt);
    EXPECT_EQ(w->find("Row"), row[1]);
    row[1]->setActive(false);
    EXPECT_EQ(w->find("Row"), row[4]);
    // The Row objects were never tagged, so they count as Untagged. Row 1 is inactive and left
    // out, and Menu comes first because it is older.
    EXPECT_EQ(w->findAllWithTag("Untagged"), (std::vector<eng::GameObject*>{w->find("Menu"), row[4]}));
}

}  // namespace
