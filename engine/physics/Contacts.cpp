#include "engine/physics/Contacts.h"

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
    C* a = p.a.get();
    C* b = p.b.get();
    return a && b && a->sim().inSim && b->sim().inSim && a->sim().simId == p.idA && b->sim().simId == p.idB;
}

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

}  // namespace

void ContactTracker::gather(btDispatcher& dispatcher) {
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->getUserIndex() == kFlatObject && o1->getUserIndex() == kFlatObject) {
            Collider2D* x = flatOf(o0);
            Collider2D* y = flatOf(o1);
            if (!x || !y) continue;
            for (int j = 0; j < count; ++j)
                if (m->getContactPoint(j).getDistance() <= 0) {
                    bool flip;
                    pairs2D_.touch(*x, *y, x->sim().simId, y->sim().simId, true, flip);
                    break;
                }
            continue;
        }
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* x = colliderOf(o0, pt.m_index0);
            Collider* y = colliderOf(o1, pt.m_index1);
            if (!x || !y || x == y) continue;
            bool trigger = x->sim().builtTrigger || y->sim().builtTrigger;
            // Triggers count overlaps; solid pairs count Bullet's contacts, which begin a little before touching.
            if (trigger && pt.getDistance() > 0) continue;
            bool flip;
            Pair<Collider>& p = pairs3D_.touch(*x, *y, x->sim().simId, y->sim().simId, trigger, flip);
            if (trigger) continue;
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
