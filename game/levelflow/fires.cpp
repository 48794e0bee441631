/*
 * Starts a delayed loss when the vehicle enters a trigger tagged "fire". burn picks the indicator,
 * hides the display and the controls and schedules wait, while update switches the chosen
 * indicator on. wait then reports the loss through the shared guard, five seconds later.
 */
#include "game/levelflow/fires.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

void fires::awake() {
    showFirst = false;
    showSecond = false;
}

void fires::update() {
    if (showFirst) setActive(fir[0], true);
    else if (showSecond) setActive(fir[1], true);
}

void fires::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag("fire") && GameManager::Instance().popcheck == 0) burn();
}

void fires::burn() {
    GameManager& gm = GameManager::Instance();
    // Latched at once: more fire entries while the vehicle burns schedule no second loss.
    gm.popcheck = 1;
    // With any other value of `indicate` no indicator is shown, but the loss still follows.
    if (gm.indicate == 1) showFirst = true;
    else if (gm.indicate == 2) showSecond = true;
    hudOff(world());  // the countdown keeps running
    if (timer)
        if (auto* tick = timer->getComponent<eng::AudioSource>()) tick->stop();
    for (int k : {0, 1, 2, 3}) {
        hideGroup(controls[k]);
        if (eng::GameObject* g = controls.at(k))
            if (auto* button = g->getComponent<eng::Button>()) button->setEnabled(false);
    }
    // With 1 second left the timer goes to 8, and about 3 remain when wait runs.
    gm.timer += 7.0f;  // so the hidden countdown cannot run out first
    invoke("wait", 5.0f);
}

// The guard tests the flags only now, so a win during the delay keeps its dialog.
void fires::wait() { levelFailGuard(world(), FailGuard::latched); }

ENG_COMPONENT(fires, eng::Behaviour) {
    c.field("fir", &fires::fir);
    c.field("controls", &fires::controls);
    c.field("timer", &fires::timer);
    c.op("wait", &fires::wait);
}

}  // namespace game
