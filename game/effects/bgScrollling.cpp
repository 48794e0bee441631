#include "game/effects/bgScrollling.h"

#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
std::shared_ptr<eng::Material> sharedOf(const eng::Behaviour& b) {
    auto* r = b.getComponent<eng::Renderer>();
    return r ? r->sharedMaterial() : nullptr;
}
}  // namespace

void bgScrollling::start() {
    if (auto m = sharedOf(*this)) {
        savedOffset = m->mainTextureOffset();
        saved_ = true;
    }
    for (const char* name : {"collision", "partical1"}) {
        eng::GameObject* g = world().find(name);
        auto* particles = g ? g->getComponent<eng::ParticleSystem>() : nullptr;
        if (!particles) continue;
        particles->renderer().sortingOrder = 50;
        particles->play();
    }
}

void bgScrollling::update() {
    float x = time().time() * speed;
    x -= std::floor(x);
    if (x >= 1.0f) x = 0.0f;  // a tiny negative value rounds up to 1
    log().infof("X1 :{}", x);
    if (auto m = sharedOf(*this)) m->setMainTextureOffset({x, 0});
}

void bgScrollling::onDisable() {
    // Only an offset that was saved is put back: before its start there is nothing to restore.
    if (!saved_) return;
    if (auto m = sharedOf(*this)) m->setMainTextureOffset(savedOffset);
}

ENG_COMPONENT(bgScrollling, eng::Behaviour) { c.field("speed", &bgScrollling::speed); }

}  // namespace game
