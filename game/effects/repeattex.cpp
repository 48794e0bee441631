#include "game/effects/repeattex.h"

#include "engine/core/Register.h"

namespace game {

void repeattex::start() { rend = getComponent<eng::Renderer>(); }

void repeattex::update() {
    offset = time().time() * scrollSpeed;
    eng::Renderer* r = rend.get();
    if (!r || !r->enabled()) return;
    // The renderer's own copy, so that other objects with the same material stay put.
    if (auto m = r->material()) m->setMainTextureOffset({0, -offset});
}

ENG_COMPONENT(repeattex, eng::Behaviour) {
    c.field("scrollSpeed", &repeattex::scrollSpeed);
    c.field("offset", &repeattex::offset);
}

}  // namespace game
