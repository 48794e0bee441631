/*
 * Reacts to a 2D trigger entry by logging both names, asking the world to destroy the entering
 * object and looking its name up in a fixed table of crack pieces. A match starts the listed
 * particle systems in order; for other names the work ends with the destroy. Particle objects are
 * found by name at each hit, so the table's strings must equal the scene's object names.
 */
#include "game/effects/CollisionScript.h"

#include <string_view>

#include "engine/core/Register.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

// One table row; the views point at string literals, so a row owns nothing and can be constexpr.
struct Crack {
    std::string_view piece;
    // A row with all three names has no empty entry to end it, so readers must also stop at the
    // array's size.
    std::string_view particles[3];  // in order; empty entries end the list
    std::string_view noteBefore;      // logged before the first particles start
    std::string_view noteAfterFirst;  // logged after the first particles start
};

constexpr Crack kCracks[] = {
    {"crack1", {"crackParticle1", "crackParticle2"}, "crack1*******", {}},
    {"crack2", {"crackParticle3", "crackParticle4", "crackParticle5"}, {}, "crack2"},
    {"crack3", {"crackParticle6"}, {}, {}},
    {"crack4", {"crackParticle7", "crackParticle8"}, {}, {}},
    {"crack5", {"crackParticle9"}, {}, {}},
    {"crack6", {"crackParticle10", "crackParticle11", "crackParticle12"}, {}, {}},
    {"crack7", {"crackParticle13", "crackParticle14"}, {}, {}},
    {"crack8", {"crackParticle15"}, {}, {}},
    {"crack9", {"crackParticle16"}, {}, {}},
    {"crack10", {"crackParticle17", "crackParticle18"}, {}, {}},
    {"crack11", {"crackParticle19", "crackParticle20"}, {}, {}},
};

// Compares whole names, so "crack1" does not match "crack10"; returns null for a name without a
// row.
const Crack* crackOf(std::string_view piece) {
    for (const Crack& c : kCracks)
        if (c.piece == piece) return &c;
    return nullptr;
}

// Starts the particles of a scene object unless they already play; a missing one is skipped.
void startParticles(eng::World& world, std::string_view name) {
    eng::GameObject* g = world.find(name);
    auto* particles = g ? g->getComponent<eng::ParticleSystem>() : nullptr;
    if (particles && !particles->isPlaying()) particles->play();
}

}  // namespace

void CollisionScript::onTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* piece = other.gameObject();
    log().info("Trigger " + gameObject()->name());
    log().info("Trigger " + piece->name());
    world().destroy(piece);
    const Crack* crack = crackOf(piece->name());
    if (!crack) return;
    if (!crack->noteBefore.empty()) log().info(crack->noteBefore);
    // The size test must come first: the full row of crack2 stops at i == 3 without reading past
    // the array, while crack3 stops at its empty second entry.
    for (std::size_t i = 0; i < std::size(crack->particles) && !crack->particles[i].empty(); ++i) {
        startParticles(world(), crack->particles[i]);
        // Logged after the first start attempt even if that object was missing; for crack2 it
        // follows crackParticle3.
        if (i == 0 && !crack->noteAfterFirst.empty()) log().info(crack->noteAfterFirst);
    }
}

ENG_COMPONENT(CollisionScript, eng::Behaviour) {}

}  // namespace game
