/*
 * Colours the sprite on `mate` from coroutines that share the one `check` flag: update() starts a
 * routine and then raises the flag, and a routine that finds it down ends at once.
 */
#include "game/effects/BlinkEffect.h"

#include "engine/core/Register.h"
#include "engine/ui/sprites/Sprite.h"

namespace game {

void BlinkEffect::update() {
    startRoutine(blinkRoutine());
    check = true;
}

// Looks the sprite up afresh for each colour and does nothing when `mate` is empty or has no
// Sprite, so the cycle keeps its timing without a target.
void BlinkEffect::paint(const eng::Color& c) const {
    if (eng::GameObject* g = mate.get())
        if (auto* sprite = g->getComponent<eng::Sprite>()) sprite->color = c;
}

eng::Routine BlinkEffect::blinkRoutine() {
    if (!check) co_return;
    paint(eng::Color::green());
    co_await eng::seconds(1.0f);
    paint(eng::Color::white());
    co_await eng::seconds(1.0f);
    startRoutine(blinkRoutine());
    check = false;
}

ENG_COMPONENT(BlinkEffect, eng::Behaviour) {
    c.field("mate", &BlinkEffect::mate);
    c.field("check", &BlinkEffect::check);
}

}  // namespace game
