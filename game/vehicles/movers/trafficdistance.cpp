#include "game/vehicles/movers/trafficdistance.h"

#include "engine/core/Register.h"
#include "engine/core/Transform.h"
#include "engine/packages/path/PathMover.h"
#include "game/vehicles/movers/MoverTables.h"

namespace game {

void trafficdistance::update() {
    if (!player) return;
    zDist = eng::distance(player->transform().position(), transform()->position());
    auto* mover = getComponent<eng::PathMover>();
    if (!mover) return;
    // A pause of 0 s holds until the resume, so the car waits exactly as long as the player stays near.
    if (zDist < kTrafficWaitDistance) mover->pause(0.0f);
    else mover->resume();
}

ENG_COMPONENT(trafficdistance, eng::Behaviour) {
    c.field("player", &trafficdistance::player);
    c.field("zDist", &trafficdistance::zDist);
}

}  // namespace game
