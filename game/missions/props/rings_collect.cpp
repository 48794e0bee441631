/*
 * Counts a ring once and advances the course marker. The once flag belongs to the ring, but the
 * total lives in the GameManager, so the number collected, not the ring's own place, decides which
 * marker moves.
 */
#include "game/missions/props/rings_collect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {
constexpr int kLastMarkedRing = 25;  // markers 0 to 25; later rings switch none
}

void rings_collect::awake() { once = false; }

// Whatever passes through counts; only the ring's own tag decides.
void rings_collect::onTriggerEnter(eng::Collider&) {
    if (!compareTag("point") || once) return;
    once = true;
    GameManager& gm = GameManager::Instance();
    ++gm.rings_collected;
    if (sound)
        if (auto* source = sound->getComponent<eng::AudioSource>()) source->play();
    const int n = gm.rings_collected;
    // The first ring makes n 1, which turns arrows[0] off and arrows[1] on; at 25 the pair is 24
    // and 25.
    if (n >= 1 && n <= kLastMarkedRing) {
        setActive(arrows[n - 1], false);
        setActive(arrows[n], true);
    }
}

// Blocks the ring without adding to the total.
void rings_collect::pass() { once = true; }
void rings_collect::coins() {}
void rings_collect::levelClear() {}

ENG_COMPONENT(rings_collect, eng::Behaviour) {
    c.field("arrows", &rings_collect::arrows);
    c.field("sound", &rings_collect::sound);
    c.field("once", &rings_collect::once);
    c.op("pass", &rings_collect::pass);
    c.op("coins", &rings_collect::coins);
    c.op("levelClear", &rings_collect::levelClear);
}

}  // namespace game
