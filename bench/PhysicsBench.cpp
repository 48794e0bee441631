// One physics step of a gameplay-sized world, beside the same work done on Bullet directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using eng::Vec3;

// The world: a ground, 299 buildings beside six lanes, 50 trigger zones on the
// lanes and 60 cars driving down them.
constexpr int kLanes = 6;
// Ten cars in each of six lanes give the 60 that the label names.
constexpr int kCarsPerLane = 10;
constexpr int kBuildings = 299;
constexpr int kZones = 50;
// Lanes run from z = -120 to 120; a car past the end is moved back by the full length.
constexpr float kLaneLength = 240.0f;
constexpr float kCarMass = 1200.0f;
const Vec3 kCarSize{2.0f, 1.4f, 4.5f};
const Vec3 kZoneSize{4.0f, 2.0f, 4.0f};
const Vec3 kBuildingSize{2.0f, 4.0f, 2.0f};

// Wheel ray starts in the car's own space, and the suspension that stands in for wheels.
const Vec3 kWheels[4] = {{-0.9f, -0.2f, 1.8f}, {0.9f, -0.2f, 1.8f}, {-0.9f, -0.2f, -1.8f}, {0.9f, -0.2f, -1.8f}};
// The ray is longer than the spring's rest length, so a wheel still finds the ground when the car
// has risen up to 0.2 above rest.
constexpr float kRest = 1.0f, kRayLength = 1.2f, kSpring = 40000.0f, kDamper = 4000.0f, kDrive = 3000.0f;

// Lanes lie 10 apart, from x = -25 to 25. As below, i % 6 is the lane and i / 6 the row: car 59 is
// in lane 5, row 9, at x = 25, z = 80.
float laneX(int lane) { return -25.0f + 10.0f * static_cast<float>(lane); }
Vec3 carStart(int i) { return {laneX(i % kLanes), 1.0f, -100.0f + 20.0f * static_cast<float>(i / kLanes)}; }
// Buildings stand midway between lanes and are 2 wide, which leaves 3 between a wall and the side
// of a car on its lane centre.
Vec3 buildingAt(int i) { return {laneX(i % kLanes) + 5.0f, 2.0f, -110.0f + 4.5f * static_cast<float>(i / kLanes)}; }
Vec3 zoneAt(int i) { return {laneX(i % kLanes), 1.0f, -90.0f + 22.0f * static_cast<float>(i / kLanes)}; }

// Spring force of one wheel along the ray's hit, pushing the car up at the wheel.
float suspension(float hitDistance, float verticalSpeed) {
    // A hit at 0.925 with no vertical speed gives 40000 * 0.075 = 3000 N; four such wheels carry
    // 1200 kg under a gravity of 10. The result is signed: at 1.1, past rest but within the ray,
    // it is -4000 N.
    return kSpring * (kRest - hitDistance) - kDamper * verticalSpeed;
}

// Casts four wheel rays each step, holds the car up on them and drives it forward.
class WheelProbes : public eng::Behaviour {
public:
    // Both pointers are set by gameplayWorld() right after the component is added. fixedUpdate()
    // uses them without a null check, so they must be there before the first frame.
    eng::Rigidbody* body = nullptr;
    eng::PhysicsWorld* physics = nullptr;
    int triggers = 0;

    void fixedUpdate() override {
        eng::Transform& t = *transform();
        // The wrap comes first, so that the rays below start from the car's new place.
        if (t.position().z > kLaneLength / 2) t.setPosition(t.position() - Vec3(0, 0, kLaneLength));
        // One vertical speed serves all four wheels, so the damper acts on the body's rise and
        // fall and not on its pitch or roll.
        float vy = body->velocity().y;
        for (const Vec3& wheel : kWheels) {
            eng::RaycastHit hit;
            Vec3 from = t.transformPoint(wheel);
            if (physics->raycast(from, -t.up(), hit, kRayLength))
                body->addForceAtPosition(t.up() * suspension(hit.distance, vy), from);
        }
        // 3000 N on 1200 kg is 2.5 m/s² along the car's own z axis, given until its speed along
        // the world's z reaches 10.
        if (body->velocity().z < 10.0f) body->addRelativeForce({0, 0, kDrive});
    }
    void onTriggerEnter(eng::Collider&) override { ++triggers; }
};

std::unique_ptr<eng::World> gameplayWorld() {
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    auto w = std::make_unique<eng::World>(c);
    auto& physics = w->service<eng::PhysicsWorld>();
    eng::GameObject* ground = w->createObject("Ground");
    // The box is 1 thick, so its top lies at y = 0, the level that the start heights assume.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<eng::BoxCollider>()->size = {200, 1, 400};
    for (int i = 0; i < kBuildings; ++i) {
        eng::GameObject* g = w->createObject("Building");
        g->transform().setPosition(buildingAt(i));
        g->addComponent<eng::BoxCollider>()->size = kBuildingSize;
    }
    for (int i = 0; i < kZones; ++i) {
        eng::GameObject* g = w->createObject("Zone");
        g->transform().setPosition(zoneAt(i));
        auto* zone = g->addComponent<eng::BoxCollider>();
        zone->size = kZoneSize;
        zone->isTrigger = true;
    }
    for (int i = 0; i < kLanes * kCarsPerLane; ++i) {
        eng::GameObject* g = w->createObject("Car");
        g->transform().setPosition(carStart(i));
        g->addComponent<eng::BoxCollider>()->size = kCarSize;
        auto* rb = g->addComponent<eng::Rigidbody>();
        rb->mass = kCarMass;
        auto* probes = g->addComponent<WheelProbes>();
        probes->body = rb;
        probes->physics = &physics;
    }
    // Let the cars settle on their springs and get going.
    for (int i = 0; i < 100; ++i) w->frame(eng::Time::kFixedStep);
    return w;
}

// Each iteration is a whole frame of the world, components included. Zone entries from the warm-up
// are summed first and subtracted after the loop, so the counter covers the timed frames alone.
void BM_PhysicsStepGameplayWorld(benchmark::State& state) {
    auto w = gameplayWorld();
    std::vector<WheelProbes*> cars = w->findObjectsOfType<WheelProbes>();
    int before = 0;
    for (WheelProbes* c : cars) before += c->triggers;
    for (auto _ : state) w->frame(eng::Time::kFixedStep);
    // Shows that the world is alive: cars ride on their wheels and pass through zones.
    int entered = -before;
    float height = 0;
    for (WheelProbes* c : cars) entered += c->triggers, height += c->transform()->position().y;
    state.counters["zoneEntries"] = benchmark::Counter(entered, benchmark::Counter::kAvgIterations);
    // Tells riding from lying: a level car resting on its box would have its centre at 0.7, half
    // its height.
    state.counters["carHeight"] = height / static_cast<float>(cars.size());
    state.SetLabel("60 cars with 4 wheel rays, 300 static colliders, 50 triggers");
}
BENCHMARK(BM_PhysicsStepGameplayWorld)->Unit(benchmark::kMicrosecond);

// The nearest hit that is not the car casting the ray.
struct OthersHit final : btCollisionWorld::ClosestRayResultCallback {
    OthersHit(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self(self) {}
    // Bullet asks this for each object whose bounds the ray meets. The wheel rays start inside the
    // car's own box (0.9 of 1.0 across, 1.8 of 2.25 along), so the car has to be left out before
    // the usual group and mask test.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self;
};

// The same world and the same per-step work on a bare Bullet world, without components.
struct BareWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> objects;
    // Points at bodies held in objects. Growth of that vector moves the owning pointers, not the
    // bodies, so these stay valid.
    std::vector<btRigidBody*> cars;

    // Takes full sizes, as the colliders of the other world do, and halves them for Bullet. Mass 0
    // makes the body static; a positive mass gets an inertia and is kept awake.
    btRigidBody* add(const Vec3& size, const Vec3& at, float mass, int flags = 0) {
        auto& shape = shapes.emplace_back(std::make_unique<btBoxShape>(eng::bt::vec(size * 0.5f)));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(eng::bt::vec(at));
        auto& body = objects.emplace_back(std::make_unique<btRigidBody>(info));
        body->setCollisionFlags(body->getCollisionFlags() | flags);
        if (mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        return body.get();
    }

    BareWorld() {
        world.setForceUpdateAllAabbs(false);
        add({200, 1, 400}, {0, -0.5f, 0}, 0);
        for (int i = 0; i < kBuildings; ++i) add(kBuildingSize, buildingAt(i), 0);
        // Overlaps with a zone are still found, but they push nothing, like a trigger.
        for (int i = 0; i < kZones; ++i) add(kZoneSize, zoneAt(i), 0, btCollisionObject::CF_NO_CONTACT_RESPONSE);
        for (int i = 0; i < kLanes * kCarsPerLane; ++i) cars.push_back(add(kCarSize, carStart(i), kCarMass));
        for (int i = 0; i < 100; ++i) step();
    }

    // Repeats WheelProbes::fixedUpdate() on bare bodies: wrap, four rays, springs, drive. A change
    // to either belongs in both, or the two figures no longer compare the same work.
    void step() {
        for (btRigidBody* car : cars) {
            // A reference to the body's own transform, so the wrap moves the car directly.
            btTransform& t = car->getWorldTransform();
            if (t.getOrigin().z() > kLaneLength / 2) t.getOrigin().setZ(t.getOrigin().z() - kLaneLength);
            btVector3 up = t.getBasis().getColumn(1);
            for (const Vec3& wheel : kWheels) {
                btVector3 from = t * eng::bt::vec(wheel);
                btVector3 to = from - up * kRayLength;
                OthersHit cb(from, to, car);
                world.rayTest(from, to, cb);
                // The hit is a fraction of the ray: 0.75 * 1.2 is a distance of 0.9. applyForce
                // wants the point relative to the centre of mass, not a world position.
                if (cb.hasHit())
                    car->applyForce(up * suspension(cb.m_closestHitFraction * kRayLength, car->getLinearVelocity().y()),
                                    from - t.getOrigin());
            }
            if (car->getLinearVelocity().z() < 10.0f) car->applyCentralForce(t.getBasis().getColumn(2) * kDrive);
        }
        // Zero substeps means one step of exactly this length, with no time carried over.
        world.stepSimulation(eng::Time::kFixedStep, 0);
        // Counts the touching pairs, so that contacts are read here too. A manifold may exist for
        // a pair that is only close, with no contact points, hence the test for more than 0.
        int touching = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            touching += dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
        // Keeps the compiler from dropping the count, whose result nothing else uses.
        benchmark::DoNotOptimize(touching);
    }
};

void BM_PhysicsStepBaselineBareBullet(benchmark::State& state) {
    BareWorld bare;
    // The constructor has already run its 100 warm-up steps, so only steps of the moving world are
    // timed.
    for (auto _ : state) bare.step();
    state.SetLabel("the same world and rays on Bullet alone");
}
BENCHMARK(BM_PhysicsStepBaselineBareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
