/*
 * Starts the throttle slider at 0.35 and, whenever its change handler runs, writes a value outside
 * 0.1 to 0.75 back as the nearer bound.
 */
#include "game/vehicles/ship/shipconrols.h"

#include "engine/core/Register.h"
#include "engine/ui/Controls.h"

namespace game {

namespace {

constexpr float kStartThrottle = 0.35f;
constexpr float kLowest = 0.1f;
constexpr float kHighest = 0.75f;

eng::ValueControl* slider(const eng::Ref<eng::GameObject>& g) {
    return g ? g->getComponentInChildren<eng::ValueControl>(true) : nullptr;
}

}  // namespace

void shipconrols::awake() {
    if (auto* s = slider(slid)) s->setValue(kStartThrottle);
}

void shipconrols::Forwad() {
    auto* s = slider(slid);
    if (!s) return;
    // 0.9 goes back as 0.75 and 0.05 as 0.1, while 0.5 is left alone.
    const float v = s->value();
    if (v <= kLowest) s->setValue(kLowest);
    else if (v >= kHighest) s->setValue(kHighest);
}

ENG_COMPONENT(shipconrols, eng::Behaviour) {
    c.field("slid", &shipconrols::slid);
    c.op("Forwad", &shipconrols::Forwad);
}

}  // namespace game
