#include "game/missions/briefing/tagScrript.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kHintLevel = 5;
constexpr const char* kHint = "tag1";  // "tag" and the hint number
}  // namespace

void tagScrript::update() {
    GameManager& gm = GameManager::Instance();
    if (!gm.firsttimetag || !gm.showtag || gm.i_CurrentLevel != kHintLevel) return;
    // Not there yet (its level root still off): the hint stays due and is tried next frame.
    eng::GameObject* hint = world().find(kHint);
    if (!hint) return;
    shown_ = hint;
    eng::scaleTo(*hint, {{"x", 1},
                         {"y", 1},
                         {"z", 1},
                         {"time", 1},
                         {"easetype", eng::EaseType::linear},
                         {"oncomplete", "hidetags"},
                         {"oncompletetarget", gameObject()}});
    gm.firsttimetag = false;
}

void tagScrript::hidetags() {
    eng::GameObject* hint = shown_ ? shown_.get() : world().find(kHint);
    if (!hint) return;
    eng::scaleTo(*hint, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 1}, {"delay", 6}, {"easetype", eng::EaseType::linear}});
}

ENG_COMPONENT(tagScrript, eng::Behaviour) { c.op("hidetags", &tagScrript::hidetags); }

}  // namespace game
