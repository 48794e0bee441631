// Cut-scenes at mission spots, the three stages of level 8, the fade of the
// level-9 opening and a few delayed handlers.
#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/levelflow/GameController.h"
#include "game/levelflow/LevelTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

enum class Rescale { no, first, afterCameras };  // when the time scale is set back to 1

struct CutScene {
    // The 0 stands in the level-8 row of kCutScenes, which is not read because that level takes
    // its row from kLevel8Stages.
    int camera;  // 1 to 7: `go_Level<n>Camera`
    const char* animation;
    Rescale rescale;
};

constexpr const char* kIceCream = "Ice cream Cycle With Baby";
constexpr const char* kMilk = "Milk Animation";

// Levels 1 to 10; level 8 picks its row by stage from kLevel8Stages.
constexpr std::array<CutScene, 10> kCutScenes = {{
    {1, kIceCream, Rescale::first},
    {2, kIceCream, Rescale::first},
    {3, kIceCream, Rescale::first},
    {4, kIceCream, Rescale::no},
    {5, kIceCream, Rescale::no},
    {6, kIceCream, Rescale::afterCameras},
    {2, kIceCream, Rescale::afterCameras},
    {0, nullptr, Rescale::no},
    {6, kMilk, Rescale::afterCameras},
    {5, kMilk, Rescale::afterCameras},
}};

// Indexed by gm.i, which starts at 1: stage 1 shows camera 6, stage 2 camera 4 and stage 3 camera
// 3.
constexpr std::array<CutScene, 3> kLevel8Stages = {{
    {6, kIceCream, Rescale::afterCameras},
    {4, kIceCream, Rescale::afterCameras},
    {3, kIceCream, Rescale::afterCameras},
}};

void setCamera(GameManager& gm, int n, bool on) {
    if (auto* c = levelCamera(gm, n)) setActive(*c, on);
}

// Gives null when either the object or the component is missing, so callers test one pointer for
// both.
template <class C>
C* componentOf(eng::World& w, std::string_view object) {
    eng::GameObject* g = w.find(object);
    return g ? g->getComponent<C>() : nullptr;
}

// The component is fetched by type name and cast, because setEnabled is called on a Behaviour. A
// component of another kind is left alone.
void enableBehaviour(eng::World& w, std::string_view object, std::string_view type) {
    eng::GameObject* g = w.find(object);
    if (!g) return;
    if (auto* b = dynamic_cast<eng::Behaviour*>(g->getComponent(type))) b->setEnabled(true);
}

void release(eng::World& w, std::string_view object) {
    if (eng::GameObject* g = w.find(object)) setKinematic(g, false);
}

}  // namespace

void GameController::ShowAnimation() {
    GameManager& gm = GameManager::Instance();
    const int level = gm.i_CurrentLevel;
    const CutScene* row = level == 8 ? byLevel(kLevel8Stages, gm.i) : byLevel(kCutScenes, level);
    // Level 8 with a stage outside 1 to 3 has no camera to show. The timer still runs, and its end
    // sets the time scale back to 1.
    if (level == 8 && !row) {
        startRoutine(DialogTimer());
        return;
    }
    // Levels past the tenth stop here: no cut-scene and no timer, so no complete dialog comes from
    // this path.
    if (!row) return;
    // Levels 1 to 3 rescale before the cameras change and most others after. Levels 4 and 5 do
    // neither and leave it to the end of DialogTimer.
    if (row->rescale == Rescale::first) world().time().setTimeScale(1.0f);
    setCamera(gm, row->camera, true);
    setActive(gm.go_MainCamera, false);
    if (row->rescale == Rescale::afterCameras) world().time().setTimeScale(1.0f);
    if (auto* a = componentOf<eng::Animation>(world(), row->animation)) a->play();
    startRoutine(DialogTimer());
}

eng::Routine GameController::DialogTimer() {
    // The length of the wait depends on the level at the start. The level is read again
    // afterwards, since ShowNewLevelInstructions can raise it while the routine waits, and the
    // branch below follows the new value.
    const int before = GameManager::Instance().i_CurrentLevel;
    if (before >= 1 && before <= 8) co_await eng::seconds(4.0f);
    else if (before == 9 || before == 10) co_await eng::seconds(6.5f);
    else co_return;

    GameManager& gm = GameManager::Instance();
    eng::World& w = world();
    const int level = gm.i_CurrentLevel;
    // Hands the drive back between the stages of level 8: canvas, countdown, arrow and truck.
    // Stage 3 skips it because the level ends there.
    auto stageTail = [&] {
        if (auto* canvas = componentOf<eng::Canvas>(w, "DriveCanvas")) canvas->setEnabled(true);
        gm.b_IsTimeEnable = true;
        enableBehaviour(w, "Model_Truck", "ArrowHandler");
        release(w, "Model_Truck");
        setActive(gm.go_HudCamera, true);
    };
    // No rescale here, since ShowAnimation has already done it for level 1.
    if (level == 1) {
        setActive(gm.go_HudCamera, true);
        ShowLevelCompleteDialog();
    } else if (level >= 2 && level <= 7) {
        w.time().setTimeScale(1.0f);
        setActive(gm.go_HudCamera, true);
        ShowLevelCompleteDialog();
    } else if (level == 8) {
        w.time().setTimeScale(1.0f);
        // The stage moves on here and not in ShowAnimation: after stage 1, camera 6 goes off and
        // gm.i becomes 2, so the next ShowAnimation takes the second row with camera 4. After
        // stage 3 the level is complete.
        if (gm.i == 1) {
            setCamera(gm, 6, false);
            setActive(gm.go_MainCamera, true);
            setActive(gm.go_Level8, false);
            gm.i = 2;
            stageTail();
        } else if (gm.i == 2) {
            setCamera(gm, 4, false);
            setActive(gm.go_MainCamera, true);
            gm.i = 3;
            stageTail();
        } else if (gm.i == 3) {
            setActive(gm.go_HudCamera, true);
            ShowLevelCompleteDialog();
        }
    } else if (level == 9) {
        w.time().setTimeScale(1.0f);
        setCamera(gm, 6, false);
        setActive(gm.go_MainCamera, true);
        release(w, "Model_Trucks_Flatbed");
        setActive(gm.go_HudCamera, true);
        // Without gm.check the cut-scene was a stop on the way: the truck is released, the main
        // camera is back and the level goes on.
        if (gm.check) ShowLevelCompleteDialog();
    } else if (level == 10) {
        w.time().setTimeScale(1.0f);
        setCamera(gm, 5, false);
        setActive(gm.go_MainCamera, true);
        if (gm.check) ShowLevelCompleteDialog();
    }
}

void GameController::fade() {
    StageFadeHooks hooks;
    // Called from the running routine after fade() has returned, so the hook holds `this` and the
    // controller has to live until the fade ends.
    hooks.atDark = [this] {
        GameManager& gm = GameManager::Instance();
        // The level-9 opening ends in the dark: the level starts there.
        if (gm.i_CurrentLevel == 9 && gm.count == 1) {
            setActive(things[0], false);
            OnStartLevel();
        }
    };
    startRoutine(stageFade(fadeImg, tranparancy, tranparancy1, StageFadeSteps{}, std::move(hooks)));
}

// Completes the level after 1.5 s by way of waitg, which is looked up by name.
void GameController::camer() { invoke("waitg", 1.5f); }

void GameController::camer11() { invoke("waitg", 1.5f); }

void GameController::waitg() { ShowLevelCompleteDialog(); }

void GameController::camercc() {
    setActive(GameManager::Instance().go_Level4, true);
    if (position) position->transform().setLocalPosition({325.1f, -61.8f, 936.3f});
    release(world(), "HelicopterOH58(Clone)");
}

void GameController::hideControls() { startRoutine(hideWheel()); }

eng::Routine GameController::hideWheel() { co_await eng::seconds(0.2f); }

}  // namespace game
