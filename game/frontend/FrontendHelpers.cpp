/*
 * Shared helpers for the front-end screens: first-run settings, level locks, button scaling, the
 * load bar and sound cues. Those that act on scene objects do nothing when the object or component
 * is missing.
 */
#include "game/frontend/FrontendHelpers.h"

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/state/BoolPrefs.h"

namespace game {

void writeFirstRunDefaults(eng::Prefs& prefs) {
    // The marker is set to 1 after the defaults, so later calls leave the player's own settings
    // alone.
    if (prefs.getInt("FirstTime") == 0) {
        prefs.setInt("Music", 1);
        prefs.setInt("Sound", 1);
        prefs.setInt("Vibration", 1);
        prefs.setInt("FirstTime", 1);
    }
}

// Level 12 gives "LEVEL_12_LOCKED", the same text as the constant in AppConstants.
std::string levelLockKey(int level) { return "LEVEL_" + std::to_string(level) + "_LOCKED"; }

bool levelLocked(eng::Prefs& prefs, int level) { return BoolPrefs::GetBool(prefs, levelLockKey(level)); }

void highlight(const eng::Ref<eng::GameObject>& button, float s) {
    if (eng::GameObject* g = button.get())
        eng::scaleTo(*g, {{"x", s}, {"y", s}, {"easeType", eng::EaseType::linear}, {"time", 0}, {"islocal", true}});
}

void highlight(eng::World& world, std::string_view name, float s) { highlight(world.find(name), s); }

void showLoadProgress(const eng::Ref<eng::GameObject>& filling, const std::optional<eng::AsyncOperation>& load) {
    if (!load || !filling) return;
    auto* bar = filling->getComponent<eng::ClippedSprite>();
    if (!bar) return;
    // At progress 0.4 the third value is 0.4; a finished load writes 1 whatever progress reports.
    bar->clipRect = {0.0f, 0.0f, load->isDone() ? 1.0f : load->progress(), 1.0f};
}

void playCue(SoundsLocation cue) {
    // Without a sounds manager the cue is dropped silently.
    if (SoundsManager* sm = SoundsManager::instance.get()) sm->Play_Sound(cue);
}

void setButtonEnabled(const eng::Ref<eng::GameObject>& g, bool on) {
    if (!g) return;
    // Only the button component is switched; the object's active state is left alone.
    if (auto* b = g->getComponent<eng::SpriteButton>()) b->setEnabled(on);
}

}  // namespace game
