/*
 * Keeps a Bullet world in step with the engine's colliders and rigid bodies, and answers ray
 * queries against it. Joining only queues a component; a flush places queued colliders first and
 * then rebuilds the dirty bodies, whose compound shapes are made from those colliders. A fixed
 * step copies fields and transforms into Bullet, simulates, pulls back bodies that went too far,
 * writes poses to the transforms, and calls contact callbacks last. Transform versions, remembered
 * by both polling and write-back, tell moves made by code from those made by the simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/RayCasts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Sim.h"

namespace eng {

using namespace detail;

namespace detail {

// A part object stands for one collider, while a body's compound needs the child index to tell
// which one was met. Gives null for foreign objects, for a body on its empty shape, and for an
// index out of range, such as the -1 a ray hit without shape details brings.
Collider* colliderOf(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == kPartObject) {
        auto* c = static_cast<Collider*>(o->getUserPointer());
        return c->sim().placed ? c : nullptr;
    }
    if (o->getUserIndex() != kBodyObject) return nullptr;
    if (!o->getCollisionShape()->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

Collider2D* flatOf(const btCollisionObject* o) {
    if (o->getUserIndex() != kFlatObject) return nullptr;
    auto* c = static_cast<Collider2D*>(o->getUserPointer());
    return c->sim().placed ? c : nullptr;
}

// Bullet needs a shape from the outset, so the body starts on the empty one. Its mass of 1 lasts
// until the first rebuild.
BodySim::BodySim() {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty);
    body = std::make_unique<btRigidBody>(info);
}

}  // namespace detail

namespace {

// Bullet takes a mass of 0 as static, so a dynamic body's mass is kept above it.
constexpr float kMinMass = 1e-7f;

bool ours(const btCollisionObject* o) {
    int k = o->getUserIndex();
    return k == kPartObject || k == kBodyObject || k == kFlatObject;
}

// Decides which pairs of collision objects Bullet looks at. Static colliders never
// meet each other; a trigger needs a rigid body on one side; a solid pair needs a
// dynamic body. Parts of the same body never meet.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // Objects that others added to the Bullet world follow Bullet's usual group and mask rule.
        if (!ours(a) || !ours(b))
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        bool flatA = a->getUserIndex() == kFlatObject;
        if (flatA != (b->getUserIndex() == kFlatObject)) return false;
        int bits = a->getUserIndex2() | b->getUserIndex2();
        // Two solid flat colliders have nothing to report to each other.
        if (flatA) return (bits & kTriggerBit) != 0;
        // Serial 0 means no body. Without the first test, all colliders without a body would count
        // as parts of the same one.
        if (a->getUserIndex3() != 0 && a->getUserIndex3() == b->getUserIndex3()) return false;
        if (bits & kTriggerBit) return (bits & kHasBodyBit) != 0;
        return (bits & kDynamicBit) != 0;
    }
};

// The nearest hit of a ray among the engine's 3D colliders (or of one collider).
struct ClosestHit final : btCollisionWorld::RayResultCallback {
    // The flag asks for triangles seen from behind to be passed over.
    explicit ClosestHit(const Collider* only = nullptr) : only(only) { m_flags = btTriangleRaycastCallback::kF_FilterBackfaces; }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->getUserIndex() == kPartObject || o->getUserIndex() == kBodyObject;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const Collider* c = only;
        // For a compound the triangle index holds the child's index, which colliderOf needs.
        if (!c) c = colliderOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        // A ray that starts inside a collider does not hit it.
        if (!c || r.m_hitFraction <= 0) return m_closestHitFraction;
        // Lowering the closest fraction makes Bullet pass over anything farther along the ray. The
        // early return above leaves it as it was, so the search goes on as if that hit had not
        // happened.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = const_cast<Collider*>(c);
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    const Collider* only;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
};

// Bullet damps by (1 - d)^dt; the engine's drag takes 1 / (1 + drag * step) off per step.
float dampingFor(float perSecond) {
    // Written this way round so that NaN, like zero and negative drag, gives no damping.
    if (!(perSecond > 0)) return 0.0f;
    float step = Time::kFixedStep;
    // With a step of 0.02 s and a drag of 1, for example, d is 1 - 1.02^-50, about 0.63. Bullet's
    // (1 - d)^0.02 then gives 1 / 1.02 per step, as wanted.
    return std::clamp(1.0f - std::pow(1.0f + perSecond * step, -1.0f / step), 0.0f, 1.0f);
}

// Sets both poses so that the object jumps; otherwise Bullet would still hold the old place in its
// interpolation pose.
void setPose(btRigidBody& o, const btTransform& x) {
    o.setWorldTransform(x);
    o.setInterpolationWorldTransform(x);
}

// Makes the Bullet object of a single collider, with mass 0 so that nothing pushes it. A `moving`
// one is kinematic and kept awake; the others are static. The object only points to the shape and
// the owner, so both must outlive it.
std::unique_ptr<btRigidBody> makeSolo(btCollisionShape* shape, void* owner, int kind, int bits, int ownerSerial,
                                      bool moving) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
    auto o = std::make_unique<btRigidBody>(info);
    int flags = o->getCollisionFlags();
    if (moving) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    if (bits & kTriggerBit || kind == kFlatObject) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    if (moving) o->forceActivationState(DISABLE_DEACTIVATION);
    o->setUserPointer(owner);
    o->setUserIndex(kind);
    o->setUserIndex2(bits);
    o->setUserIndex3(ownerSerial);
    return o;
}

// Uses the centre and scale the shape was built with, so that pose and shape agree even if the
// fields have changed since. An object at (5, 0, 0) with scale 2 and centre (0, 1, 0) puts its
// shape at (5, 2, 0).
btTransform colliderPose(const Collider& c) {
    const ColliderSim& s = c.sim();
    const Transform& t = *c.transform();
    Quat q = t.rotation();
    return bt::pose(t.position() + q * (s.built.center * s.builtScale), q);
}

// Flat colliders lie in the XY plane: only the turn about z counts.
btTransform flatPose(const Collider2D& c) {
    const FlatSim& s = c.sim();
    const Transform& t = *c.transform();
    Vec3 x = t.rotation() * axis::right;
    // The angle is read from where the object's x axis lands in the plane. After a quarter turn x
    // points to (0, 1), the angle is 90 degrees, and an offset of (1, 0) moves the shape by (0,
    // 1).
    float angle = std::atan2(x.y, x.x);
    float cs = std::cos(angle), sn = std::sin(angle);
    Vec2 off = Vec2(s.built.center.x * s.builtScale.x, s.built.center.y * s.builtScale.y);
    Vec3 p = t.position();
    btVector3 origin(p.x + cs * off.x - sn * off.y, p.y + sn * off.x + cs * off.y, 0);
    return btTransform(btQuaternion(btVector3(0, 0, 1), angle), origin);
}

// Bullet places a body by its centre of mass, so the frame sits there rather than at the object's
// origin. It reads the copy kept in the sim data, which rebuild has to refresh first.
btTransform bodyFrame(const Rigidbody& rb) {
    const Transform& t = *rb.transform();
    const Vec3& com = rb.sim().centerOfMass;
    return bt::pose(com == Vec3(0) ? t.position() : t.transformPoint(com), t.rotation());
}

// The tolerance absorbs rounding from inverting and multiplying poses, which would otherwise look
// like a part moving on its body.
bool near(const btTransform& a, const btTransform& b) {
    constexpr float eps = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    for (int i = 0; i < 3; ++i)
        if ((a.getBasis()[i] - b.getBasis()[i]).length2() > eps * eps) return false;
    return true;
}

template <class T>
void listAdd(std::vector<T*>& v, T& x) {
    x.sim().listIndex = v.size();
    v.push_back(&x);
}

template <class T>
void listRemove(std::vector<T*>& v, T& x) {
    // The last item fills the gap, so removal takes constant time but does not keep the order.
    // Taking index 1 from A, B, C leaves A, C, and C's stored index becomes 1. It also holds when
    // x is the last item.
    std::size_t i = x.sim().listIndex;
    v[i] = v.back();
    v[i]->sim().listIndex = i;
    v.pop_back();
}

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(World& w) : world(w) {
        dynamics.setGravity(bt::vec(kDefaultGravity));
        // Static colliders keep their bounds until they move; the sync updates them then.
        dynamics.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&ContactTracker::narrowPhase);
    }

    World& world;
    // Declared before `dynamics`, as are the parts below, because the Bullet world keeps pointers
    // to them. Members are destroyed in reverse order, so the world goes first.
    PairFilter filter;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    ExactRayWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    ContactTracker contacts;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider2D*> flats;
    // Refs rather than raw pointers, since a component may be destroyed between being queued and
    // the next flush.
    std::vector<Ref<Collider>> pendingColliders;
    std::vector<Ref<Collider2D>> pendingFlats;
    std::vector<Ref<Rigidbody>> dirtyBodies;
    // Grows with every join and is not reused. It orders the two sides of a contact pair and tells
    // a collider that rejoined from its earlier stay.
    std::uint64_t nextSimId = 1;
    // Starts at 1 because 0 marks a collider without a body.
    int nextSerial = 1;

    // Drops the contact data Bullet caches for the object's pairs, which may still refer to a
    // child shape that has just been removed. An object outside the broadphase has no handle and
    // no pairs.
    void forgetPairs(btCollisionObject& o) {
        if (o.getBroadphaseHandle()) broadphase.getOverlappingPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(), &dispatcher);
    }

    // The flag keeps a body in the list once, however many of its parts change before the flush.
    void markDirty(Rigidbody& rb) {
        if (rb.sim().dirty) return;
        rb.sim().dirty = true;
        dirtyBodies.emplace_back(&rb);
    }

    // The search starts at the collider's own object and passes over bodies that are out of the
    // simulation, so a collider can belong to one higher up.
    static Rigidbody* findOwner(const Collider& c) {
        for (GameObject* g = c.gameObject(); g; g = g->parent())
            for (const auto& comp : g->components())
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->sim().inSim) return rb;
        return nullptr;
    }

    // ------------------------------------------------------------ colliders

    void place(Collider& c) {
        ColliderSim& s = c.sim();
        Transform& t = *c.transform();
        Rigidbody* owner = findOwner(c);
        s.built = c.shapeParams();
        // Holding the mesh also keeps its address from being reused. A new mesh at the same
        // address would compare equal in ShapeParams and go unnoticed.
        if (auto* m = dynamic_cast<MeshCollider*>(&c)) s.keptMesh = m->mesh();
        s.builtTrigger = c.isTrigger;
        s.builtScale = t.lossyScale();
        s.seenVersion = t.version();
        // Set even when no shape comes out below, so that pollCollider goes on comparing the
        // values and tries again when they change.
        s.placed = true;
        // Bullet moves only convex shapes; a trigger's inside counts only for a convex one.
        s.shape = buildShape(s.built, s.builtScale, owner || c.isTrigger, s.mesh);
        if (!s.shape) return;
        s.shape->setUserPointer(&c);
        s.owner = owner;
        // Triggers are listed here too, as writeBack has to move them along with the body.
        if (owner) owner->sim().parts.push_back(&c);
        if (owner && !c.isTrigger) {
            // Solid parts of a body form its compound shape; triggers keep objects of their own
            // because Bullet's no-response flag is per object.
            s.inCompound = true;
            // The body's rebuild works out this part's local pose and adds it to the compound, so
            // there is nothing more to do here.
            markDirty(*owner);
            return;
        }
        int bits = (c.isTrigger ? kTriggerBit : 0) | (owner ? kHasBodyBit : 0);
        s.own = makeSolo(s.shape.get(), &c, kPartObject, bits, owner ? owner->sim().serial : 0, owner != nullptr);
        setPose(*s.own, colliderPose(c));
        // The mask of -1 shuts nothing out; PairFilter decides which pairs count.
        dynamics.addRigidBody(s.own.get(), kGroup3D, -1);
    }

    // Undoes place and does nothing when called again. The order matters: Bullet's world and the
    // compound hold plain pointers, so the object and the child shape are taken out of them before
    // either is freed.
    void unplace(Collider& c) {
        ColliderSim& s = c.sim();
        if (!s.placed) return;
        if (s.own) dynamics.removeRigidBody(s.own.get());
        s.own.reset();
        if (Rigidbody* rb = s.owner) {
            BodySim& b = rb->sim();
            std::erase(b.parts, &c);
            if (s.inCompound) {
                b.compound.removeChildShape(s.shape.get());
                // The rebuild waits for the next flush, so the cached contacts of the old compound
                // must go now.
                if (b.inWorld) forgetPairs(*b.body);
                markDirty(*rb);
            }
        }
        s.shape.reset();
        s.mesh = MeshData{};
        s.keptMesh.reset();
        s.owner = nullptr;
        s.inCompound = false;
        s.placed = false;
    }

    void replace(Collider& c) {
        unplace(c);
        place(c);
    }

    // Brings one placed collider up to date as cheaply as it can. Changed fields, scale or owner
    // mean placing it again; a mere move updates its own object or its child pose in the compound.
    void pollCollider(Collider& c) {
        ColliderSim& s = c.sim();
        if (!s.placed) return;
        if (c.isTrigger != s.builtTrigger || !(c.shapeParams() == s.built)) return replace(c);
        Transform& t = *c.transform();
        std::uint64_t v = t.version();
        if (v == s.seenVersion) return;
        s.seenVersion = v;
        // Owner and scale are looked at only after the transform's version has changed, which
        // spares colliders at rest the walk up their parents.
        if (findOwner(c) != s.owner || t.lossyScale() != s.builtScale) return replace(c);
        if (s.own) {
            setPose(*s.own, colliderPose(c));
            dynamics.updateSingleAabb(s.own.get());
            return;
        }
        Rigidbody* rb = s.owner;
        // A dirty body is about to be rebuilt, and that sets the local poses of all its solid
        // parts anyway.
        if (!s.inCompound || !rb || rb->sim().dirty || !rb->sim().inWorld) return;
        // A part moved against its body (an arm turning on a machine).
        btTransform local = bodyFrame(*rb).inverse() * colliderPose(c);
        // When body and part move together the local pose stays the same: a body going from x = 0
        // to 5 and its part from 1 to 6 still leaves 1.
        if (near(local, s.local)) return;
        s.local = local;
        BodySim& b = rb->sim();
        for (int i = 0; i < b.compound.getNumChildShapes(); ++i)
            if (b.compound.getChildShape(i) == s.shape.get()) {
                // The last argument has the compound work out its bounds again, which the body's
                // own bounds below depend on.
                b.compound.updateChildTransform(i, local, true);
                dynamics.updateSingleAabb(b.body.get());
                break;
            }
    }

    // ------------------------------------------------------------ 2D colliders

    void place(Collider2D& c) {
        FlatSim& s = c.sim();
        Transform& t = *c.transform();
        s.built = c.shapeParams();
        s.builtTrigger = c.isTrigger;
        s.builtScale = t.lossyScale();
        s.seenVersion = t.version();
        s.placed = true;
        // Asks for a convex shape each time, because a flat collider's object is always made as a
        // moving one.
        s.shape = buildShape(s.built, s.builtScale, true, s.mesh);
        if (!s.shape) return;
        // The serial is 0 since flat colliders belong to no rigid body.
        s.own = makeSolo(s.shape.get(), &c, kFlatObject, c.isTrigger ? kTriggerBit : 0, 0, true);
        setPose(*s.own, flatPose(c));
        // PairFilter goes by the object's kind, but queries such as the body sweep go by these
        // groups and so leave flat colliders out.
        dynamics.addRigidBody(s.own.get(), kGroup2D, kGroup2D);
    }

    void unplace(Collider2D& c) {
        FlatSim& s = c.sim();
        if (s.own) dynamics.removeRigidBody(s.own.get());
        s.own.reset();
        s.shape.reset();
        s.placed = false;
    }

    void pollFlat(Collider2D& c) {
        FlatSim& s = c.sim();
        if (!s.placed) return;
        Transform& t = *c.transform();
        if (c.isTrigger != s.builtTrigger || !(c.shapeParams() == s.built) || t.lossyScale() != s.builtScale) {
            unplace(c);
            place(c);
            return;
        }
        std::uint64_t v = t.version();
        if (v == s.seenVersion || !s.own) return;
        s.seenVersion = v;
        setPose(*s.own, flatPose(c));
        dynamics.updateSingleAabb(s.own.get());
    }

    // ------------------------------------------------------------ bodies

    void applyTuning(Rigidbody& rb) {
        // Copies the settings that can change without a rebuild. The values noted in the sim data
        // are what pollBody compares with next time. It needs the compound filled, because the
        // sweep sphere is measured from it.
        BodySim& b = rb.sim();
        btRigidBody& body = *b.body;
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        b.useGravity = rb.useGravity;
        b.constraints = rb.constraints;
        body.setDamping(dampingFor(rb.drag), dampingFor(rb.angularDrag));
        if (rb.useGravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(dynamics.getGravity());
        } else {
            // Without this flag Bullet would give the body the world's gravity again when it is
            // added or when that gravity changes.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        using RC = RigidbodyConstraints;
        int c = rb.constraints;
        // A factor of 0 blocks an axis: freezing rotation about y alone gives an angular factor of
        // (1, 0, 1).
        btVector3 lin(c & RC::FreezePositionX ? 0 : 1, c & RC::FreezePositionY ? 0 : 1, c & RC::FreezePositionZ ? 0 : 1);
        btVector3 ang(c & RC::FreezeRotationX ? 0 : 1, c & RC::FreezeRotationY ? 0 : 1, c & RC::FreezeRotationZ ? 0 : 1);
        body.setLinearFactor(lin);
        body.setAngularFactor(ang);
        // The factors hold back only what is added later, so speed already present along a frozen
        // axis is removed here.
        body.setLinearVelocity(body.getLinearVelocity() * lin);
        body.setAngularVelocity(body.getAngularVelocity() * ang);
        applySweep(rb);
    }

    // The sphere swept for a continuous body: the largest inside its shapes' box.
    void applySweep(Rigidbody& rb) {
        BodySim& b = rb.sim();
        b.continuous = rb.continuousCollision;
        b.sweepRadius = 0.0f;
        if (rb.continuousCollision && b.compound.getNumChildShapes() > 0) {
            btVector3 lo, hi;
            b.compound.getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = hi - lo;
            // Half the shortest side: bounds of 2 by 1 by 4 give a radius of 0.5. A radius of 0
            // leaves the body out of the sweep.
            b.sweepRadius = 0.5f * std::min({extent.x(), extent.y(), extent.z()});
        }
    }

    // Bullet sweeps only single convex shapes, and every body here is a compound,
    // so continuous bodies are swept here: one that went farther in a step than
    // its sphere is long is put back where the sphere first met something solid.
    // The next step then meets that contact as any other.
    struct SweepHit : btCollisionWorld::ClosestConvexResultCallback {
        const btCollisionObject* self;
        SweepHit(const btVector3& from, const btVector3& to, const btCollisionObject* me)
            : ClosestConvexResultCallback(from, to), self(me) {
            m_collisionFilterGroup = kGroup3D;
            m_collisionFilterMask = kGroup3D;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // Triggers have no contact response, so a fast body flies through them instead of
            // being stopped.
            if (o == self || !o->hasContactResponse()) return false;
            return ClosestConvexResultCallback::needsCollision(proxy);
        }
        // What the body already overlaps where the step began (a shot leaving its
        // own car's box) is the discrete contacts' business, not the sweep's.
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            if (r.m_hitFraction <= 0) return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };

    struct SweepStart {
        btRigidBody* body;
        btVector3 from;
        btScalar radius;
    };

    // Must be taken before the simulation step, as it notes where each continuous body begins.
    // Kinematic bodies go where their transform says and are left out.
    std::vector<SweepStart> sweepStarts() {
        std::vector<SweepStart> starts;
        for (Rigidbody* rb : bodies) {
            const BodySim& b = rb->sim();
            if (b.inWorld && !b.isKinematic && b.sweepRadius > 0)
                starts.push_back({b.body.get(), b.body->getWorldTransform().getOrigin(), b.sweepRadius});
        }
        return starts;
    }

    void sweep(const std::vector<SweepStart>& starts) {
        for (const auto& [body, from, radius] : starts) {
            btTransform t = body->getWorldTransform();
            const btVector3 to = t.getOrigin();
            // With a radius of 0.5, a body that moved 0.4 is left alone and one that moved 3 is
            // swept.
            if ((to - from).length2() <= radius * radius) continue;
            btSphereShape ball(radius);
            SweepHit hit(from, to, body);
            btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
            a.setOrigin(from);
            b.setOrigin(to);
            dynamics.convexSweepTest(&ball, a, b, hit);
            if (!hit.hasHit()) continue;
            // Moving from x = 0 to 3 with a hit at fraction 0.5 puts the body at 1.5. Only the
            // position changes; the rotation and velocity from the step stay, so it still presses
            // on into the contact.
            t.setOrigin(from.lerp(to, hit.m_closestHitFraction));
            body->setWorldTransform(t);
            body->setInterpolationWorldTransform(t);
        }
    }

    void setMass(BodySim& b, float mass) {
        b.mass = mass;
        // A body without solid parts has no shape to work from and takes its mass as the inertia
        // about each axis.
        btVector3 inertia(mass, mass, mass);
        if (b.compound.getNumChildShapes() > 0) b.compound.calculateLocalInertia(mass, inertia);
        b.body->setMassProps(mass, inertia);
        b.body->updateInertiaTensor();
    }

    // Sets the body up afresh from its component and its solid parts. It is taken out of the world
    // first, because Bullet sorts bodies into static and moving when they are added.
    void rebuild(Rigidbody& rb) {
        BodySim& b = rb.sim();
        btRigidBody& body = *b.body;
        b.dirty = false;
        if (b.inWorld) dynamics.removeRigidBody(&body);
        b.inWorld = false;
        while (b.compound.getNumChildShapes() > 0) b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
        // True on the first build as kinematic or on a change from dynamic. A body that was
        // kinematic already keeps its velocities through a rebuild.
        bool becomesKinematic = rb.isKinematic && !(b.everBuilt && b.isKinematic);
        b.isKinematic = rb.isKinematic;
        // bodyFrame reads this copy, so it has to be set before the frame is worked out.
        b.centerOfMass = rb.centerOfMass;
        btTransform frame = bodyFrame(rb);
        btTransform toBody = frame.inverse();
        for (Collider* c : b.parts) {
            ColliderSim& s = c->sim();
            // The list also holds triggers, which have objects of their own.
            if (!s.inCompound) continue;
            s.local = toBody * colliderPose(*c);
            b.compound.addChildShape(s.local, s.shape.get());
        }
        body.setCollisionShape(b.compound.getNumChildShapes() > 0 ? static_cast<btCollisionShape*>(&b.compound) : &b.empty);
        if (b.isKinematic) {
            b.mass = 0;
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
            if (becomesKinematic) {
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
            }
        } else {
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            setMass(b, std::max(rb.mass, kMinMass));
        }
        // Comes after the shape and mass are set: the sweep radius needs the compound, and Bullet
        // turns gravity into a force using the mass.
        applyTuning(rb);
        setPose(body, frame);
        b.seenVersion = rb.transform()->version();
        body.setUserPointer(&rb);
        body.setUserIndex(kBodyObject);
        body.setUserIndex2(kHasBodyBit | (b.isKinematic ? 0 : kDynamicBit));
        body.setUserIndex3(b.serial);
        // Bodies never sleep: every step sees fresh contacts, and nothing needs waking.
        body.forceActivationState(DISABLE_DEACTIVATION);
        dynamics.addRigidBody(&body, kGroup3D, -1);
        b.inWorld = true;
        b.everBuilt = true;
    }

    void pollBody(Rigidbody& rb) {
        BodySim& b = rb.sim();
        if (!b.inWorld || b.dirty) return;
        // The parts' local poses are measured from the centre of mass, so moving it means
        // rebuilding the compound.
        if (rb.isKinematic != b.isKinematic || rb.centerOfMass != b.centerOfMass) return markDirty(rb);
        // The same lower limit as in rebuild; comparing the raw field would see a mass of 0 as
        // changed every time.
        if (!b.isKinematic && std::max(rb.mass, kMinMass) != b.mass) setMass(b, std::max(rb.mass, kMinMass));
        if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || rb.useGravity != b.useGravity ||
            rb.constraints != b.constraints || rb.continuousCollision != b.continuous)
            applyTuning(rb);
        std::uint64_t v = rb.transform()->version();
        if (v == b.seenVersion) return;
        // Moved by code or a tween: the body jumps there (a kinematic one always follows this way).
        b.seenVersion = v;
        // Only the pose is set, so a dynamic body carries its velocity along to the new place.
        setPose(*b.body, bodyFrame(rb));
        dynamics.updateSingleAabb(b.body.get());
    }

    // Dynamic bodies move their transforms, and the triggers they carry follow.
    void writeBack() {
        for (Rigidbody* rb : bodies) {
            BodySim& b = rb->sim();
            if (!b.inWorld || b.isKinematic) continue;
            const btTransform& x = b.body->getWorldTransform();
            Transform& t = *rb->transform();
            Quat q = bt::quat(x.getRotation());
            Vec3 p = bt::vec(x.getOrigin());
            // Reverses bodyFrame. With a centre of mass of (0, -0.5, 0), scale 1 and no rotation,
            // a Bullet origin at y = 2 puts the object at y = 2.5.
            if (b.centerOfMass != Vec3(0)) p -= q * (b.centerOfMass * t.lossyScale());
            t.setPosition(p);
            t.setRotation(q);
            // Read after both setters, so that pollBody does not take this move for one made by
            // code.
            b.seenVersion = t.version();
            for (Collider* c : b.parts) {
                ColliderSim& s = c->sim();
                s.seenVersion = c->transform()->version();
                if (!s.own) continue;
                // Triggers have to be at their new poses before contacts are gathered, since their
                // overlaps are tested from the poses as they stand.
                setPose(*s.own, colliderPose(*c));
                dynamics.updateSingleAabb(s.own.get());
            }
        }
    }

    // ------------------------------------------------------------ membership

    // A collider that joins is placed at the next flush; one that leaves goes at once.
    template <class C>
    void joinProxy(C& c, std::vector<C*>& list, std::vector<Ref<C>>& pending) {
        ProxySim& s = c.sim();
        if (s.inSim) return;
        s.inSim = true;
        // A new id on each join makes contact pairs from an earlier stay count as gone.
        s.simId = nextSimId++;
        listAdd(list, c);
        // An entry stays queued if the collider leaves before the flush. The flush skips it then,
        // and its check of `placed` also covers a collider that left, rejoined and is queued
        // twice.
        pending.emplace_back(&c);
    }

    template <class C>
    void leaveProxy(C& c, std::vector<C*>& list) {
        ProxySim& s = c.sim();
        if (!s.inSim) return;
        s.inSim = false;
        listRemove(list, c);
        // The collider is unplaced at once because the caller may be about to destroy it, and
        // Bullet holds plain pointers to it.
        unplace(c);
    }

    // ------------------------------------------------------------ sync

    void flush() {
        if (pendingColliders.empty() && pendingFlats.empty() && dirtyBodies.empty()) return;
        auto colliderList = std::move(pendingColliders);
        pendingColliders.clear();
        for (auto& r : colliderList)
            if (Collider* c = r.get(); c && c->sim().inSim && !c->sim().placed) place(*c);
        auto flatList = std::move(pendingFlats);
        pendingFlats.clear();
        for (auto& r : flatList)
            if (Collider2D* c = r.get(); c && c->sim().inSim && !c->sim().placed) place(*c);
        // Taken only now, because placing the colliders above may have marked more bodies dirty.
        // This way they are rebuilt in the same flush, with their new parts.
        auto bodyList = std::move(dirtyBodies);
        dirtyBodies.clear();
        for (auto& r : bodyList)
            if (Rigidbody* rb = r.get(); rb && rb->sim().inSim && rb->sim().dirty) rebuild(*rb);
            else if (rb) rb->sim().dirty = false;
    }

    void sync() {
        flush();
        // Bodies are polled first, so that pollCollider can skip parts of those just marked dirty.
        for (Rigidbody* rb : bodies) pollBody(*rb);
        for (std::size_t i = 0; i < colliders.size(); ++i) pollCollider(*colliders[i]);
        for (std::size_t i = 0; i < flats.size(); ++i) pollFlat(*flats[i]);
        // Polling may have marked bodies dirty or replaced parts; this rebuilds them before
        // anything steps or queries the world.
        flush();
    }
};

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) { world.setRayPicker(this); }

PhysicsWorld::~PhysicsWorld() {
    if (impl_->world.rayPicker() == this) impl_->world.setRayPicker(nullptr);
    // Components normally leave before the service goes; take out what is left.
    for (Collider* c : impl_->colliders) impl_->unplace(*c), c->sim().inSim = false;
    for (Collider2D* c : impl_->flats) impl_->unplace(*c), c->sim().inSim = false;
    // Bodies go after the colliders, because unplacing a collider still reaches into its owner's
    // compound.
    for (Rigidbody* rb : impl_->bodies) {
        if (rb->sim().inWorld) impl_->dynamics.removeRigidBody(rb->sim().body.get());
        rb->sim().inWorld = false;
        rb->sim().inSim = false;
    }
}

Vec3 PhysicsWorld::gravity() const { return bt::vec(impl_->dynamics.getGravity()); }

// Bodies outside the world take it up when they are next set up.
void PhysicsWorld::setGravity(const Vec3& g) { impl_->dynamics.setGravity(bt::vec(g)); }

// Flushed first so that the caller finds components that have just joined.
btDiscreteDynamicsWorld& PhysicsWorld::dynamicsWorld() {
    impl_->flush();
    return impl_->dynamics;
}

void PhysicsWorld::addAction(btActionInterface* action) { impl_->dynamics.addAction(action); }
void PhysicsWorld::removeAction(btActionInterface* action) { impl_->dynamics.removeAction(action); }

void PhysicsWorld::syncTransforms() { impl_->sync(); }
void PhysicsWorld::flush() { impl_->flush(); }

// The order is fixed: sweep starts are noted before the bodies move, and transforms are written
// before contacts are gathered. Callbacks come last, so they see the finished step and may remove
// colliders or bodies freely.
void PhysicsWorld::fixedStep(float dt) {
    Impl& m = *impl_;
    m.sync();
    const auto sweepStarts = m.sweepStarts();
    // With 0 substeps Bullet advances by exactly dt once, instead of saving time up for steps of
    // its own.
    m.dynamics.stepSimulation(dt, 0);
    m.sweep(sweepStarts);
    m.writeBack();
    m.contacts.gather(m.dynamics);
    m.contacts.dispatch();
}

// Does not simulate; it brings Bullet up to date with what code moved since the last step.
void PhysicsWorld::renderStep() { impl_->sync(); }

// ---------------------------------------------------------------- queries

namespace {
bool fillHit(const ClosestHit& cb, const Vec3& origin, const Vec3& dir, float length, RaycastHit& hit) {
    if (!cb.collider) return false;
    hit.collider = cb.collider;
    // The fraction runs along the capped length: 0.25 of a 100 m ray is a distance of 25 m.
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = origin + dir * hit.distance;
    btVector3 n = cb.normal;
    // A zero normal is passed on as zero, since normalizing it would divide by zero.
    hit.normal = n.length2() > 0 ? bt::vec(n.normalized()) : Vec3(0);
    return true;
}
}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
    float len = glm::length(direction);
    // Turns away a zero direction or distance, and NaN as well, because every comparison with it
    // is false.
    if (!(len > 0) || !(maxDistance > 0)) return false;
    Vec3 dir = direction / len;
    // Caps the length so that an infinite maxDistance still gives the ray a finite end.
    float length = std::min(maxDistance, kMaxRayLength);
    impl_->flush();
    ClosestHit cb;
    rayTestWorld(impl_->dynamics, ExactRay{origin, glm::normalize(glm::dvec3(direction)), length}, cb);
    return fillHit(cb, origin, dir, length, hit);
}

bool PhysicsWorld::raycastOne(const Collider& c, const Ray& ray, RaycastHit& hit, float maxDistance) {
    float len = glm::length(ray.direction);
    if (!(len > 0) || !(maxDistance > 0)) return false;
    impl_->flush();
    const ColliderSim& s = c.sim();
    // A collider can be placed without a shape, when none could be built from its values.
    if (!s.placed || !s.shape) return false;
    // A shape without an object of its own sits in a compound, so the owner is set here. Its pose
    // is then the body's pose times the local one.
    const btCollisionObject* object = s.own ? static_cast<btCollisionObject*>(s.own.get())
                                            : static_cast<btCollisionObject*>(s.owner->sim().body.get());
    btTransform pose = s.own ? s.own->getWorldTransform() : s.owner->sim().body->getWorldTransform() * s.local;
    Vec3 dir = ray.direction / len;
    float length = std::min(maxDistance, kMaxRayLength);
    ClosestHit cb(&c);
    rayTestObject(ExactRay{ray.origin, glm::normalize(glm::dvec3(ray.direction)), length}, object, s.shape.get(), pose, cb);
    return fillHit(cb, ray.origin, dir, length, hit);
}

GameObject* PhysicsWorld::pick(const Ray& ray, float maxDistance) {
    RaycastHit hit;
    return raycast(ray, hit, maxDistance) ? hit.collider->gameObject() : nullptr;
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::join(Collider& c) { impl_->joinProxy(c, impl_->colliders, impl_->pendingColliders); }
void PhysicsWorld::leave(Collider& c) { impl_->leaveProxy(c, impl_->colliders); }
void PhysicsWorld::join(Collider2D& c) { impl_->joinProxy(c, impl_->flats, impl_->pendingFlats); }
void PhysicsWorld::leave(Collider2D& c) { impl_->leaveProxy(c, impl_->flats); }

void PhysicsWorld::join(Rigidbody& rb) {
    BodySim& b = rb.sim();
    if (b.inSim) return;
    b.inSim = true;
    // Given once and kept when the body leaves and joins again.
    if (b.serial == 0) b.serial = impl_->nextSerial++;
    listAdd(impl_->bodies, rb);
    impl_->markDirty(rb);
    // Colliders below now belong to this body.
    if (GameObject* g = rb.gameObject())
        for (Collider* c : g->getComponentsInChildren<Collider>())
            if (c->sim().placed && c->sim().owner != &rb) {
                // Unplacing takes the collider off its former owner; the next flush then searches
                // for the nearest body again. That may be another one further down, not this one.
                impl_->unplace(*c);
                impl_->pendingColliders.emplace_back(c);
            }
}

void PhysicsWorld::leave(Rigidbody& rb) {
    BodySim& b = rb.sim();
    if (!b.inSim) return;
    // Cleared before the parts are queued, so that findOwner passes over this body when they are
    // placed again.
    b.inSim = false;
    listRemove(impl_->bodies, rb);
    if (b.inWorld) impl_->dynamics.removeRigidBody(b.body.get());
    b.inWorld = false;
    // Its colliders go to the next body up, or stand still.
    std::vector<Collider*> parts = b.parts;
    // Goes through a copy, because unplace removes each collider from the body's own list.
    for (Collider* c : parts) {
        impl_->unplace(*c);
        if (c->sim().inSim) impl_->pendingColliders.emplace_back(c);
    }
    b.parts.clear();
}

}  // namespace eng
