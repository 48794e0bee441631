/*
 * Fills the scene with falling casters and keeps them falling. At start it finds the square,
 * copies it to random places and finds the line. Every update then steps each of them down, or
 * sends it back to the top once it is below the bottom.
 */
#include "game/effects/SpawnCasters.h"

#include "engine/core/Register.h"

namespace game {

namespace {
constexpr int kCasters = 7;
constexpr float kFall = 0.9f;  // per frame, whatever the frame time
constexpr float kBottom = -30.0f;
constexpr float kCasterTop = 35.0f;
constexpr float kLineTop = 40.0f;
constexpr float kSpread = 35.0f;

// A new x at the top: 12 to 27 units left or right of the centre (0 stays 0).
float comebackX(eng::World& world) {
    // An x of 6 becomes 18 and -6 becomes -18, which keeps returning casters away from the middle.
    const float x = world.random().range(-1, 1) * 15;
    return x < 0 ? x - 12 : x > 0 ? x + 12 : 0;
}
}  // namespace

void SpawnCasters::start() {
    eng::GameObject* square = world().find("square");
    casters.clear();
    casters.resize(kCasters);
    casters.set(0, square);
    line = world().find("line");
    // Without a square there is nothing to copy, but the line is already stored and still falls.
    if (!square) return;
    for (int i = 1; i < kCasters; ++i) {
        const float a = world().random().range(-1, 1);
        const float b = world().random().range(-1, 1);
        casters.set(static_cast<std::size_t>(i),
                    world().instantiate(*square, {kSpread * a, kSpread * b, 0}, square->transform().rotation()));
    }
}

void SpawnCasters::update() {
    for (const eng::Ref<eng::GameObject>& c : casters) {
        if (!c) continue;
        eng::Transform& t = c->transform();
        const eng::Vec3 p = t.position();
        // The test comes before the step: a caster at -29.5 still drops to -30.4 and returns on
        // the next frame.
        if (p.y < kBottom) t.setPosition({comebackX(world()), kCasterTop, p.z});
        else t.setPosition({p.x, p.y - kFall, p.z});
    }
    if (line) {
        eng::Transform& t = line->transform();
        const eng::Vec3 p = t.position();
        // The line keeps its x when it returns, and starts from 40 rather than 35.
        t.setPosition({p.x, p.y < kBottom ? kLineTop : p.y - kFall, p.z});
    }
}

ENG_COMPONENT(SpawnCasters, eng::Behaviour) {}

}  // namespace game
