#include "engine/ui/sprites/SpriteButton.h"

#include "engine/core/Register.h"

namespace eng {

void SpriteButton::send(const std::string& message) {
    GameObject* target = targetObject.get();
    if (!enabled() || !target || message.empty()) return;
    target->sendMessage(message);
}

void SpriteButton::onMouseDown() { send(pressMessage); }
void SpriteButton::onMouseUp() { send(releaseMessage); }
void SpriteButton::onMouseUpAsButton() { send(clickMessage); }

}  // namespace eng

ENG_COMPONENT_NAMED(eng::SpriteButton, eng::Behaviour, "SpriteButton") {
    c.field("targetObject", &eng::SpriteButton::targetObject);
    c.field("pressMessage", &eng::SpriteButton::pressMessage);
    c.field("releaseMessage", &eng::SpriteButton::releaseMessage);
    c.field("clickMessage", &eng::SpriteButton::clickMessage);
}
