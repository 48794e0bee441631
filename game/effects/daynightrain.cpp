/*
 * Changes the sky and the rain on a timer that renews itself. The start clears the choice state in
 * GameManager and schedules wait; each wait draws a part of the day and a weather, applies them
 * and schedules the next.
 */
#include "game/effects/daynightrain.h"

#include "engine/core/Register.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Graphics.h"
#include "game/effects/EffectHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr float kFirstChange = 100.0f;
constexpr float kEveryChange = 150.0f;
constexpr int kDay = 0, kRain = 1;
}  // namespace

void daynightrain::start() {
    GameManager& gm = GameManager::Instance();
    // No draw gives -1, so the first pair drawn after a start is accepted at once.
    gm.tim = gm.daysky = gm.nightsky = -1;
    invoke("wait", kFirstChange);
}

void daynightrain::wait() {
    GameManager& gm = GameManager::Instance();
    int part = 0, weather = 0;
    for (;;) {
        part = world().random().below(2);
        if (part == gm.tim) continue;
        gm.tim = part;
        weather = world().random().below(2);
        // The new part is already stored in tim, so a refused weather forces the other part on the
        // next pass. After day rain with nightsky 0, drawing night clear is refused, and the next
        // pass must take day, where only clear is accepted.
        if (weather != (part == kDay ? gm.daysky : gm.nightsky)) break;
    }
    // No rain while the camera is off (or missing): the cycle ends here, the sky as it is.
    if (weather == kRain && !(cam && cam->activeSelf())) return;

    (part == kDay ? gm.daysky : gm.nightsky) = weather;
    setActive(rain, weather == kRain);
    // Night with rain gives 2 * 1 + 1 = 3; a short list or an empty entry leaves the sky
    // unchanged.
    const std::size_t sky = static_cast<std::size_t>(2 * part + weather);
    if (sky < skyboxes.size() && skyboxes[sky]) world().service<eng::Graphics>().setSkyMaterial(skyboxes[sky]);
    invoke("wait", kEveryChange);
}

ENG_COMPONENT(daynightrain, eng::Behaviour) {
    c.field("skyboxes", &daynightrain::skyboxes);
    c.field("rain", &daynightrain::rain);
    c.field("cam", &daynightrain::cam);
    c.op("wait", &daynightrain::wait);
}

}  // namespace game
