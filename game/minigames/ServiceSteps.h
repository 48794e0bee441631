#pragma once
// Small steps the cash machine, the construction scripts and the fuel stops
// share. Every one skips an empty reference or a missing component.
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/minigames/FuelTables.h"

namespace game {

// The particle system of the object played or stopped.
void playParticles(const eng::Ref<eng::GameObject>& g);
void stopParticles(const eng::Ref<eng::GameObject>& g);
// The object's particle system and its audio source played together (dispensers, counters).
void playEffect(const eng::Ref<eng::GameObject>& g);
// The default clip of the object's animation played.
void playClip(const eng::Ref<eng::GameObject>& g);
// The text of the object's text mesh.
void setText(const eng::Ref<eng::GameObject>& g, std::string text);
// The clip rectangle of the object's clipped sprite set to (0, 0, width, 1).
void setClipRect(const eng::Ref<eng::GameObject>& g, float width);

// A paid refuelling's control groups hidden (`show` false) or shown again;
// the steering groups follow the control set `i` of GameManager as it is now.
void switchFuelGroups(const eng::RefList<eng::GameObject>& controls, std::span<const FuelGroup> groups, bool show);

}  // namespace game
