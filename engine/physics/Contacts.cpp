/*
 * Finds the collider pairs that touch after a physics step and calls the behaviours' enter, stay
 * and exit callbacks for them. Solid 3D pairs come from Bullet's contact manifolds, while triggers
 * and 2D colliders are tested again from their present poses. Both kinds go into pair sets, which
 * compare this step with the last. Callbacks may destroy or remove either collider, so a pair is
 * checked again before its second side is told.
 */
#include "engine/physics/Contacts.h"

#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Sim.h"

namespace eng::detail {

namespace {

// Calls `f` on every behaviour of the object; the list may grow while it runs.
template <class F>
void forBehaviours(GameObject* g, F&& f) {
    if (!g || g->isDead() || g->isDestroyRequested()) return;
    const auto& comps = g->components();
    // The size is read again each time round, so a behaviour added by a callback is reached too.
    // Indexing survives the list being reallocated, which an iterator would not.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(comps[i].get());
        if (b && !b->isDead() && !b->isDestroyRequested()) f(*b);
    }
}

// The collider's object, then the object of its rigid body when that is another one.
template <class F>
void forSide(Collider& self, F&& f) {
    GameObject* g = self.gameObject();
    forBehaviours(g, f);
    // Read after the first calls on purpose: if one of them took the collider out of the
    // simulation, the owner is null by now and the body's object is not told.
    Rigidbody* rb = self.sim().owner;
    if (rb && rb->gameObject() != g) forBehaviours(rb->gameObject(), f);
}

void sendTrigger(Collider& self, Collider& other, Phase phase) {
    forSide(self, [&](Behaviour& b) {
        switch (phase) {
            case Phase::Enter: b.onTriggerEnter(other); break;
            case Phase::Stay: b.onTriggerStay(other); break;
            case Phase::Exit: b.onTriggerExit(other); break;
        }
    });
}

void sendCollision(Collider& self, const Collision& c, Phase phase) {
    forSide(self, [&](Behaviour& b) {
        switch (phase) {
            case Phase::Enter: b.onCollisionEnter(c); break;
            case Phase::Stay: b.onCollisionStay(c); break;
            case Phase::Exit: b.onCollisionExit(c); break;
        }
    });
}

// Describes `other` to the opposite side. The points are stored as the pair's `a` sees them, so
// `flip` is set when `b` is told: a normal of (0, 1, 0) becomes (0, -1, 0) and the two colliders
// change places. Position and separation are the same from both sides.
Collision collisionSeenBy(Collider& other, const std::vector<ContactPoint>& points, bool flip, Phase phase) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.sim().owner;
    c.gameObject = c.rigidbody ? c.rigidbody->gameObject() : other.gameObject();
    if (phase == Phase::Exit) return c;
    c.contacts = points;
    if (flip)
        for (ContactPoint& p : c.contacts) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
    return c;
}

template <class C>
bool live(const Pair<C>& p) {
    // Comparing ids as well as pointers catches a collider that left and joined again between
    // steps. It has a new simId, so its old pair no longer counts.
    C* a = p.a.get();
    C* b = p.b.get();
    return a && b && a->sim().inSim && b->sim().inSim && a->sim().simId == p.idA && b->sim().simId == p.idB;
}

// The caller has checked the pair before the first side is told. The second side needs a check of
// its own, because the first side's callbacks may have destroyed either collider.
void send3D(Pair<Collider>& p, Phase phase) {
    Collider* a = p.a.get();
    if (p.trigger) {
        sendTrigger(*a, *p.b, phase);
        if (live(p)) sendTrigger(*p.b, *p.a, phase);
        return;
    }
    sendCollision(*a, collisionSeenBy(*p.b, p.points, false, phase), phase);
    if (live(p)) sendCollision(*p.b, collisionSeenBy(*p.a, p.points, true, phase), phase);
}

void send2D(Collider2D& self, Collider2D& other, Phase phase) {
    forBehaviours(self.gameObject(), [&](Behaviour& b) {
        switch (phase) {
            case Phase::Enter: b.onTriggerEnter2D(other); break;
            case Phase::Stay: b.onTriggerStay2D(other); break;
            case Phase::Exit: b.onTriggerExit2D(other); break;
        }
    });
}

bool ours(const btCollisionObject* o) {
    int k = o->getUserIndex();
    return k == kPartObject || k == kBodyObject || k == kFlatObject;
}

// Triggers and 2D colliders only overlap; Bullet's persistent contacts are not used for them.
bool overlapOnly(const btCollisionObject* o) {
    int k = o->getUserIndex();
    return k == kFlatObject || (k == kPartObject && (o->getUserIndex2() & kTriggerBit));
}

// Trigger pairs whose shapes overlap now (touching counts), from a fresh narrow phase.
struct OverlapTest final : btCollisionWorld::ContactResultCallback {
    explicit OverlapTest(PairSet<Collider>& pairs) : pairs(pairs) {}
    btScalar addSingleResult(btManifoldPoint& pt, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (pt.getDistance() > 0) return 0;
        Collider* x = colliderOf(w0->getCollisionObject(), index0);
        Collider* y = colliderOf(w1->getCollisionObject(), index1);
        if (!x || !y || x == y) return 0;
        bool flip;
        // Bullet may report several points for one pair; touch gives the same entry each time. No
        // points are stored, since trigger callbacks receive only the other collider.
        pairs.touch(*x, *y, x->sim().simId, y->sim().simId, true, flip);
        return 0;
    }
    PairSet<Collider>& pairs;
};

// A 2D collider in the XY plane: a box (half extents) or a circle (radius).
struct Flat {
    bool box;
    glm::dvec2 centre, ax, ay, half;
    double radius;
};

Flat flat(const btCollisionObject& o) {
    const btTransform& t = o.getWorldTransform();
    const btMatrix3x3& m = t.getBasis();
    Flat f{};
    f.centre = {t.getOrigin().x(), t.getOrigin().y()};
    // The first two columns of the rotation are the box's own x and y axes as seen in the world.
    f.ax = {m[0][0], m[1][0]};
    f.ay = {m[0][1], m[1][1]};
    const btCollisionShape* s = o.getCollisionShape();
    f.box = s->getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (f.box) {
        btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
        f.half = {h.x(), h.y()};
    } else {
        f.radius = static_cast<const btCylinderShape*>(s)->getRadius();
    }
    return f;
}

// How far a box reaches from its centre along the unit axis n.
double reach(const Flat& b, const glm::dvec2& n) {
    // A box with half extents (1, 0.5) reaches 1 along its own x axis, and about 1.06 along an
    // axis turned 45 degrees from it.
    return b.half.x * std::fabs(glm::dot(b.ax, n)) + b.half.y * std::fabs(glm::dot(b.ay, n));
}

bool flatsOverlap(const btCollisionObject& o0, const btCollisionObject& o1) {
    Flat a = flat(o0), b = flat(o1);
    // After this swap `a` is a circle only when both are, which leaves three cases to handle.
    if (!a.box && b.box) std::swap(a, b);
    glm::dvec2 gap = b.centre - a.centre;
    if (!a.box) return glm::dot(gap, gap) <= (a.radius + b.radius) * (a.radius + b.radius);
    if (!b.box) {
        // The circle's centre against the nearest point of the box.
        glm::dvec2 local(glm::dot(gap, a.ax), glm::dot(gap, a.ay));
        // `off` is zero when the centre lies inside the box. With half extents (1, 1), radius 0.5
        // and a local centre of (1.3, 0.4), the nearest point is (1, 0.4) and 0.09 <= 0.25, so
        // they overlap.
        glm::dvec2 off = local - glm::clamp(local, -a.half, a.half);
        return glm::dot(off, off) <= b.radius * b.radius;
    }
    // Separating axes: the sides of both boxes.
    for (const glm::dvec2& n : {a.ax, a.ay, b.ax, b.ay})
        if (std::fabs(glm::dot(gap, n)) > reach(a, n) + reach(b, n)) return false;
    // Two rectangles that are apart are always separated along one of these four axes, so none
    // left means overlap.
    return true;
}

}  // namespace

void ContactTracker::narrowPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (overlapOnly(a) || overlapOnly(b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Adds to the current pairs without emptying them; dispatch does that. The two must therefore
// alternate, or contact points from several steps pile up in one pair.
void ContactTracker::gather(btCollisionWorld& world) {
    btDispatcher& dispatcher = *world.getDispatcher();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int count = m->getNumContacts();
        // Bullet keeps a manifold while the bounds of two objects meet, even when they have no
        // contact.
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (overlapOnly(o0) || overlapOnly(o1)) continue;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* x = colliderOf(o0, pt.m_index0);
            Collider* y = colliderOf(o1, pt.m_index1);
            if (!x || !y || x == y) continue;
            // Solid pairs count Bullet's contacts, which begin a little before touching.
            bool flip;
            Pair<Collider>& p = pairs3D_.touch(*x, *y, x->sim().simId, y->sim().simId, false, flip);
            ContactPoint c;
            c.point = (bt::vec(pt.getPositionWorldOnA()) + bt::vec(pt.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal points from object 1 to object 0.
            c.normal = bt::vec(pt.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
            c.separation = pt.getDistance();
            c.thisCollider = flip ? y : x;
            c.otherCollider = flip ? x : y;
            p.points.push_back(c);
        }
    }
    // Overlaps among the pairs whose bounds meet.
    OverlapTest overlaps(pairs3D_);
    btBroadphasePairArray& candidates = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < candidates.size(); ++i) {
        auto* o0 = static_cast<btCollisionObject*>(candidates[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(candidates[i].m_pProxy1->m_clientObject);
        if (o0->getUserIndex() == kFlatObject && o1->getUserIndex() == kFlatObject) {
            Collider2D* x = flatOf(o0);
            Collider2D* y = flatOf(o1);
            if (!x || !y || !flatsOverlap(*o0, *o1)) continue;
            bool flip;
            // The broadphase filter lets flat pairs through only when one is a trigger, so the
            // pair is marked as such without asking.
            pairs2D_.touch(*x, *y, x->sim().simId, y->sim().simId, true, flip);
        } else if (ours(o0) && ours(o1) && (overlapOnly(o0) || overlapOnly(o1))) {
            world.contactPairTest(o0, o1, overlaps);
        }
    }
}

void ContactTracker::dispatch() {
    pairs3D_.advance([](const Pair<Collider>& p) { return live(p); }, send3D);
    pairs2D_.advance([](const Pair<Collider2D>& p) { return live(p); },
                     [](Pair<Collider2D>& p, Phase phase) {
                         send2D(*p.a, *p.b, phase);
                         if (live(p)) send2D(*p.b, *p.a, phase);
                     });
}

}  // namespace eng::detail
