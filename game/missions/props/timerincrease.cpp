/*
 * One bonus index is drawn in awake and serves every pickup touched afterwards. A trigger entry
 * notes the pickup's number in i, switches the pickup off, adds the seconds and schedules wait,
 * which reads i to switch an entry of timers back on.
 */
#include "game/missions/props/timerincrease.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "game/state/GameManager.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {
constexpr std::array<float, 3> kBonusSeconds{10.0f, 12.0f, 15.0f};
constexpr float kComeBackDelay = 20.0f;
}  // namespace

void timerincrease::awake() {
    a = world().random().rangeInt(0, static_cast<int>(kBonusSeconds.size()));
    log().info(std::to_string(a));
    i = 0;
}

void timerincrease::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("timer1")) return;
    eng::GameObject* pickup = other.gameObject();
    log().info(pickup->name());
    if (sound)
        if (auto* source = sound->getComponent<eng::AudioSource>()) source->play();
    // Only the last pickup is remembered: two within 20 s both bring back the later one.
    if (pickup->name() == "t1") i = 1;
    else if (pickup->name() == "t2") i = 2;
    else i = 3;
    pickup->setActive(false);
    // An index outside the table adds no time, though the pickup still vanishes and returns; index
    // 1 adds 12 s.
    if (a >= 0 && a < static_cast<int>(kBonusSeconds.size()))
        GameManager::Instance().timer += kBonusSeconds[static_cast<std::size_t>(a)];
    invoke("wait", kComeBackDelay);
}

void timerincrease::wait() {
    // timers is positional: "t1" sits at 0, "t2" at 1, and the last entry serves the other names.
    if (i == 1) setActive(timers[0], true);
    else if (i == 2) setActive(timers[1], true);
    else setActive(timers[2], true);
}

ENG_COMPONENT(timerincrease, eng::Behaviour) {
    c.field("a", &timerincrease::a);
    c.field("i", &timerincrease::i);
    c.field("timers", &timerincrease::timers);
    c.field("sound", &timerincrease::sound);
    c.op("wait", &timerincrease::wait);
}

}  // namespace game
