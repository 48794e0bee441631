/*
 * Saves the typed player name and loads the gameplay scene, or, when the name is empty, colours
 * the prompt red until a delayed call turns it black.
 */
#include "game/frontend/textfield.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/ui/Graphic.h"
#include "game/state/SceneRefs.h"

namespace game {

namespace {
constexpr int kGameplayScene = 2;
constexpr int kMenuScene = 0;
}  // namespace

// Does nothing when the prompt object is unset or carries no text element.
void textfield::tintPrompt(const eng::Color& c) {
    if (!text1) return;
    if (auto* t = text1->getComponent<eng::Text>()) t->color = c;
}

void textfield::Play() {
    if (!name) return;
    const std::string typed = name->text;
    // Returns before anything is stored, so a name kept earlier survives an empty entry.
    if (typed.empty()) {
        tintPrompt(eng::Color::red());
        // `wait` restores black after five seconds; the string must match the registered name.
        invoke("wait", kPromptSeconds);
        return;
    }
    // Kept as typed: a name of spaces is a name.
    world().prefs().setString(Uname, typed);
    setActive(okbutton, false);
    world().loadScene(kGameplayScene);
}

void textfield::menu() { world().loadScene(kMenuScene); }

void textfield::wait() { tintPrompt(eng::Color::black()); }

ENG_COMPONENT(textfield, eng::Behaviour) {
    c.field("name", &textfield::name);
    c.field("okbutton", &textfield::okbutton);
    c.field("text1", &textfield::text1);
    c.op("Play", &textfield::Play);
    c.op("menu", &textfield::menu);
    c.op("wait", &textfield::wait);
}

}  // namespace game
