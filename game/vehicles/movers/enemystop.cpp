#include "game/vehicles/movers/enemystop.h"

#include "engine/anim/Animation.h"
#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/packages/path/PathMover.h"
#include "game/state/GameManager.h"
#include "game/vehicles/movers/MoverTables.h"

namespace game {

namespace {

// A walker without one of the clips skips it rather than asking for it every frame.
void playClip(eng::Animation& anim, const char* clip, const char* other) {
    if (anim.getClip(clip)) anim.play(clip);
    anim.stop(other);
}

}  // namespace

void enemystop::update() {
    // Entry 0 is measured first and entry 1 replaces it; a scene that gives only
    // entry 0 is still kept away from.
    const eng::Vec3 here = transform()->position();
    bool measured = false;
    for (int k : {0, 1}) {
        if (eng::GameObject* p = players.at(k)) {
            zDist = eng::distance(here, p->transform().position());
            measured = true;
        }
    }
    if (!measured || GameManager::Instance().gameover) return;

    auto* mover = getComponent<eng::PathMover>();
    auto* anim = getComponent<eng::Animation>();
    if (zDist < kWalkerIdleDistance) {
        if (mover) mover->pause(0.0f);
        if (anim) playClip(*anim, "Idle", "Walk");
    } else {
        if (mover) mover->resume();
        if (anim) playClip(*anim, "Walk", "Idle");
    }
}

ENG_COMPONENT(enemystop, eng::Behaviour) {
    c.field("players", &enemystop::players);
    c.field("zDist", &enemystop::zDist);
}

}  // namespace game
