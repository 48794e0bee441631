/*
 * Blinks the text through a chain of coroutines: each pass reads the GameManager's `blink` flag
 * once, shows each colour for two seconds and starts the next pass, so a lowered flag is noticed
 * only between four-second passes.
 */
#include "game/effects/Blinktext.h"

#include "engine/core/Register.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/state/GameManager.h"

namespace game {

void Blinktext::start() { startRoutine(blinkRoutine()); }

eng::Routine Blinktext::blinkRoutine() {
    if (!GameManager::Instance().blink) co_return;
    eng::TextMesh* text = getComponent<eng::TextMesh>();
    if (text) text->color = eng::Color::red();
    co_await eng::seconds(2.0f);
    // Fetched again because the component may have gone during the wait.
    text = getComponent<eng::TextMesh>();
    if (text) text->color = eng::Color::white();
    co_await eng::seconds(2.0f);
    startRoutine(blinkRoutine());
}

ENG_COMPONENT(Blinktext, eng::Behaviour) { c.field("time", &Blinktext::time); }

}  // namespace game
