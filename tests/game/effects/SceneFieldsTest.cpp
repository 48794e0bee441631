// The effects as the scene files carry them: by their names and field names.
#include <string_view>

#include "EffectsFixture.h"
#include "engine/core/ClassInfo.h"
#include "game/effects/AutoActive.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/ScrollScript.h"
#include "game/effects/SortMyWayPim.h"
#include "game/effects/carbody.h"
#include "game/effects/daynightrain.h"
#include "game/effects/lookat.h"
#include "game/effects/moveTOO.h"

namespace {

// Scene files and by-name calls hold these strings as plain text, so a renamed class or operation
// would still compile and simply not be found. The spellings are therefore the lookup keys, and
// odd ones such as bgScrollling must stay exactly as written.
TEST(EffectsClasses, EveryEffectIsKnownByItsName) {
    constexpr std::string_view names[] = {
        "ArrowEffect", "AutoActive", "BarrelEffect", "BillBoard", "BlinkEffect", "Blinktext", "ButtonEffect",
        "CYCLEMOVE", "CamsHandler", "Clay_Shader", "CollisionScript", "DeleteOverTime", "DownArrowEffect",
        "FinishMove", "IntelliderCircle", "IntelliderCovenx", "LeftArrowEffect", "LoopRotate", "LoopRotatePim",
        "LoopRotate_X", "MOVETRYE", "Rotation", "ScaleBtnEffect", "ScaleBtnEffect1", "ScrollScript", "SlideEffect",
        "SmoothShadowFollow", "SortMyWayPim", "SpawnCasters", "StopRotation", "TyreRotation", "arrowmove",
        "bgScrollling", "boas", "carbody", "carmove2", "carsmove1", "cartrye", "container", "daynightrain",
        "direction", "dogdown", "dogmove", "downpos", "jack", "jack1", "lightseffect", "loading1", "loadingrota",
        "lookat", "loopro", "looproat", "looproat1", "mesher", "misc_toogleshadows", "moneybox", "moob", "move12",
        "moveTOO", "ok", "randomize_by_num", "randomize_color", "randomize_color_everysec", "repeattex", "rotate",
        "scale", "scale1", "scale2", "scale3", "scale4", "scale5", "scale6", "scale7", "scale8", "scale9",
        "timescale", "updown", "updown1", "whelling", "xxroatation", "yroatation2", "yroatation3", "zroatation1",
        "zroatation2", "zroatation3",
    };
    // The assertion ends the test at the first unknown name, because the next line reads through
    // the pointer. Being registered is not enough: the entry must hold a factory as well.
    for (std::string_view n : names) {
        const eng::ClassInfo* info = eng::ClassRegistry::find(n);
        ASSERT_NE(info, nullptr) << n;
        EXPECT_TRUE(info->factory) << n;
    }
    // Operations that timers, tween callbacks and buttons call by name.
    const std::pair<std::string_view, std::string_view> ops[] = {
        {"LoopRotate_X", "rotate_round"}, {"loopro", "startMoving"},  {"jack", "moveDown"},
        {"looproat1", "startMoving"},     {"FinishMove", "MoveRight"}, {"carbody", "wait2"},
        {"randomize_by_num", "change"},   {"randomize_color_everysec", "change"},
        {"daynightrain", "wait"},         {"SortMyWayPim", "sorter_alpha_next2"},
        {"misc_toogleshadows", "Toggle"}, {"ok", "end"},
    };
    // The result of find is used here without a null check. That holds because every class in ops
    // is also in names, which the loop above has already asserted; a class added to ops has to be
    // added to names too.
    for (auto [cls, op] : ops) EXPECT_NE(eng::ClassRegistry::find(cls)->findOperation(op), nullptr) << cls << "." << op;
}

// References are written as an object name or as a path, so "Door/b" is the child b of Door. A
// null stands for an empty reference, and activeStatus is given as the number of its enumerator.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Door", "children": [ { "name": "a" }, { "name": "b" } ] },
  { "name": "Effects", "components": [
    { "type": "AutoActive", "fields": { "activeStatus": 1, "TargetObj": "Door", "Delay": 2.5 } },
    { "type": "carbody", "fields": { "cars": ["Door", null, "Door/b"] } },
    { "type": "SortMyWayPim", "fields": { "fromThis": "Door", "NameOfParent": "Sorted", "min_ACCII": 65,
                                          "max_ACCII": 91 } },
    { "type": "ScrollScript", "fields": { "speed": [1, 2], "direction": [0, -1] } },
    { "type": "lookat", "fields": { "target": "Door/a", "speed": 3 } },
    { "type": "moveTOO", "fields": { "axis": "z", "value": 45, "timeOrSpeed": "speed", "ThatValueTime": 9,
                                     "delay": 0.5 } },
    { "type": "BlinkEffect", "fields": { "mate": "Door" } },
    { "type": "daynightrain", "fields": { "skyboxes": ["day", "day"], "rain": "Door/a", "cam": null } } ] } ] })";

// No frame is run between loading and checking, so the values read are those the loader put in the
// fields, before any effect could start and change them.
TEST(EffectsScene, FieldsAreReadFromTheSceneFile) {
    // The game manager outlives a single test, so it is reset at both ends: here against state
    // left by earlier tests, and at the end for later ones.
    game::GameManager::ResetForTests();
    test::TempDir dir;
    dir.write("fx.json", kScene);
    // The material has to be on disk before the scene that refers to it is loaded. An empty object
    // is enough, so the name "day" checked below does not come from the file's contents.
    dir.write("resources/materials/day.json", "{}");
    eng::WorldConfig config;
    config.dataDir = dir.path();
    config.prefsPath = ":memory:";
    eng::World w(config);
    std::string error;
    ASSERT_TRUE(w.loadSceneFile(dir.file("fx.json"), &error)) << error;
    eng::GameObject* door = w.find("Door");
    eng::GameObject* fx = w.find("Effects");

    auto* later = fx->getComponent<game::AutoActive>();
    EXPECT_EQ(later->activeStatus, game::AutoActive::DeActive);
    EXPECT_EQ(later->TargetObj.get(), door);
    // Exact comparison works for the floats in this test, since 2.5, 0.5 and the small whole
    // numbers have exact binary forms.
    EXPECT_EQ(later->Delay, 2.5f);
    auto* cars = fx->getComponent<game::carbody>();
    // The null keeps its place in the list: the size is 3 and "Door/b" stays at index 2. Dropping
    // empty entries would shift the later ones.
    EXPECT_EQ(cars->cars.size(), 3);
    EXPECT_EQ(cars->cars.at(1), nullptr);
    EXPECT_EQ(cars->cars.at(2), door->childByName("b"));
    auto* sort = fx->getComponent<game::SortMyWayPim>();
    EXPECT_EQ(sort->fromThis.get(), door);
    EXPECT_EQ(sort->NameOfParent, "Sorted");
    EXPECT_EQ(sort->min_ACCII, 65);
    EXPECT_EQ(sort->max_ACCII, 91);
    auto* drift = fx->getComponent<game::ScrollScript>();
    EXPECT_EQ(drift->speed, eng::Vec2(1, 2));
    EXPECT_EQ(drift->direction, eng::Vec2(0, -1));
    auto* look = fx->getComponent<game::lookat>();
    // The scene names an object, but this field refers to a transform, so the loader has to
    // resolve "Door/a" to that child's transform.
    EXPECT_EQ(look->target.get(), &door->childByName("a")->transform());
    EXPECT_EQ(look->speed, 3.0f);
    auto* turn = fx->getComponent<game::moveTOO>();
    EXPECT_EQ(turn->axis, "z");
    EXPECT_EQ(turn->value, 45.0f);
    EXPECT_EQ(turn->timeOrSpeed, "speed");
    EXPECT_EQ(turn->ThatValueTime, 9.0f);
    EXPECT_EQ(turn->delay, 0.5f);
    EXPECT_EQ(fx->getComponent<game::BlinkEffect>()->mate.get(), door);
    auto* sky = fx->getComponent<game::daynightrain>();
    // The size is asserted first because the next lines index the list.
    ASSERT_EQ(sky->skyboxes.size(), 2u);
    EXPECT_EQ(sky->skyboxes[0], sky->skyboxes[1]);  // one shared material by its name
    EXPECT_EQ(sky->skyboxes[0]->name, "day");
    EXPECT_EQ(sky->rain.get(), door->childByName("a"));
    EXPECT_FALSE(sky->cam);
    game::GameManager::ResetForTests();
}

}  // namespace
