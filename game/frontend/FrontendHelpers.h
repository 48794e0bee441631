#pragma once
// Steps that the menus and selection screens share: the level lock keys, the
// button highlight, the loading bar, the guarded calls into the sound manager
// and the ads glue, and switching a sprite button on or off.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/SoundsLocation.h"
#include "game/frontend/SoundsManager.h"
#include "game/state/SceneRefs.h"

namespace eng {
class Prefs;
class World;
}  // namespace eng

namespace game {

// The lock key of level n: "LEVEL_" + n + "_LOCKED", for any n.
// Sound, music and vibration on for a first run ("FirstTime" unset), then
// "FirstTime" set: the menu and the sound manager both ask, the first one writes.
void writeFirstRunDefaults(eng::Prefs& prefs);

std::string levelLockKey(int level);
// True only when the level's key holds 1; a missing key (a store not seeded yet,
// or a level past the seeded table) reads as open.
bool levelLocked(eng::Prefs& prefs, int level);
inline bool levelOpen(eng::Prefs& prefs, int level) { return !levelLocked(prefs, level); }

// The selection highlight: local x and y scale to `s` at once (a linear tween
// with time 0, z left alone). An empty reference or a missing name is skipped.
void highlight(const eng::Ref<eng::GameObject>& button, float s);
void highlight(eng::World& world, std::string_view name, float s);
inline constexpr float kHighlighted = 1.05f;
inline constexpr float kPlain = 1.0f;

// The loading bar: the clipped sprite on `filling` shows x 0, y 0, width w,
// height 1, with w 1 once the load is done and its progress until then. Nothing
// happens before a load has started or without the bar and its sprite.
void showLoadProgress(const eng::Ref<eng::GameObject>& filling, const std::optional<eng::AsyncOperation>& load);

// Calls into the ads glue only while its single instance lives.
template <class F>
void withAds(F&& call) {
    if (MobAdsNetwork* glue = MobAdsNetwork::instance.get()) call(*glue);
}
// A cue of the sound manager only while its single instance lives.
void playCue(SoundsLocation cue);
// The menu buttons' click (cue 6).
inline void clickCue() { playCue(SoundsLocation::ButtonSound); }

// The sprite-toolkit button of an object made usable or not; an empty
// reference or an object without one is skipped.
void setButtonEnabled(const eng::Ref<eng::GameObject>& g, bool on);

}  // namespace game
