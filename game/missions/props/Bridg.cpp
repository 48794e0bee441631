#include "game/missions/props/Bridg.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levelflow/MissionHelpers.h"

namespace game {

namespace {
constexpr float kPartInterval = 0.35f;
}

void Bridg::awake() {
    for (eng::GameObject* part : gameObject()->children()) BrigdePart.push_back(part);
}

void Bridg::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject()->compareTag("myCar")) startRoutine(collapse());
}

// Several sequences share the list, so each reads its first entry afresh; the
// last part stays in the list and is released again and again.
eng::Routine Bridg::collapse() {
    timer = kPartInterval;
    while (!BrigdePart.empty()) {
        setKinematic(BrigdePart[0], false);
        co_await eng::seconds(timer);
        if (eng::GameObject* part = BrigdePart.at(0))
            if (auto* box = part->getComponent<eng::BoxCollider>()) box->isTrigger = true;
        if (BrigdePart.size() > 1) BrigdePart.items().erase(BrigdePart.items().begin());
    }
}

void Bridg::wait() { setActive(waring, false); }

ENG_COMPONENT(Bridg, eng::Behaviour) {
    c.field("waring", &Bridg::waring);
    c.field("BrigdePart", &Bridg::BrigdePart);
    c.field("timer", &Bridg::timer);
    c.op("wait", &Bridg::wait);
}

}  // namespace game
