/*
 * Looks up one component of an object and acts on it, doing nothing when either is absent, and
 * switches the fuel stops' control groups as their tables say.
 */
#include "game/minigames/ServiceSteps.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
template <class C>
C* part(const eng::Ref<eng::GameObject>& g) {
    return g ? g->getComponent<C>() : nullptr;
}
}  // namespace

void playParticles(const eng::Ref<eng::GameObject>& g) {
    if (auto* p = part<eng::ParticleSystem>(g)) p->play();
}

void stopParticles(const eng::Ref<eng::GameObject>& g) {
    if (auto* p = part<eng::ParticleSystem>(g)) p->stop();
}

// The two components are looked up separately, so an object with just one of them still plays that
// one.
void playEffect(const eng::Ref<eng::GameObject>& g) {
    playParticles(g);
    if (auto* a = part<eng::AudioSource>(g)) a->play();
}

void playClip(const eng::Ref<eng::GameObject>& g) {
    if (auto* a = part<eng::Animation>(g)) a->play();
}

void setText(const eng::Ref<eng::GameObject>& g, std::string text) {
    if (auto* t = part<eng::TextMesh>(g)) t->text = std::move(text);
}

void setClipRect(const eng::Ref<eng::GameObject>& g, float width) {
    if (auto* s = part<eng::ClippedSprite>(g)) s->clipRect = {0.0f, 0.0f, width, 1.0f};
}

void switchFuelGroups(const eng::RefList<eng::GameObject>& controls, std::span<const FuelGroup> groups, bool show) {
    const GameManager& gm = GameManager::Instance();
    const float scale = show ? 1.0f : 0.0f;
    for (const FuelGroup& g : groups) {
        // Hiding applies to every group passed in, but one marked backOnlyInLevels9To12 is shown
        // again only there: station group 4 comes back in level 10 and stays hidden in level 5.
        if (g.way == GroupWay::scale) {
            setGroupScale(controls[g.index], scale);
        } else if (!show || !g.backOnlyInLevels9To12 || (gm.i_CurrentLevel >= 9 && gm.i_CurrentLevel <= 12)) {
            setActive(controls[g.index], show);
        }
    }
    // `i` is read at each call, so it must be the same at hiding and at showing for the same
    // steering groups to come back.
    if (gm.i == 1) setGroupScale(controls, {2, 3}, scale);
    else setGroupScale(controls[7], scale);
}

}  // namespace game
