// One physics step of a gameplay-sized world with 60 cars of the car package,
// beside the same world with Bullet's raycast vehicles on a bare Bullet world.
#include <benchmark/benchmark.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/packages/CarRig.h"
#include "engine/packages/vehicles/CarSettings.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using eng::Vec3;

// Eight lanes along z with a row of 37 or 38 blocks beside each (299 blocks and
// the ground: 300 static colliders), 50 trigger zones over the lanes, and 60
// cars that go round their lane.
constexpr int kLanes = 8;
// Sixty cars over eight lanes leave eight cars in each of lanes 0 to 3 and seven in each of the
// others.
constexpr int kCars = 60;
constexpr int kBlocks = 299;
constexpr int kZones = 50;
// Length of the loop along z, centred on 0: a car runs up to z = 150 and is then moved back by the
// whole 300.
constexpr float kLap = 300.0f;
constexpr float kThrottle = 0.6f;

// Lane centres lie 14 apart, from x = -56 for lane 0 to 42 for lane 7. The placing functions below
// share one scheme: i % 8 picks the lane and i / 8 the row. Car 59 is in lane 3, row 7, at x =
// -14, z = 112.
float lane(int i) { return -56.0f + 14.0f * static_cast<float>(i % kLanes); }
Vec3 carAt(int i) { return {lane(i), 0, -140.0f + 36.0f * static_cast<float>(i / kLanes)}; }
// A block is 3 wide, so it begins 4.5 from its lane's centre, clear of the zones, which reach 2.5.
// A y of half its height stands it on the ground.
Vec3 blockAt(int i) { return {lane(i) + 6.0f, 2.5f, -150.0f + 8.0f * static_cast<float>(i / kLanes)}; }
Vec3 zoneAt(int i) { return {lane(i), 1.0f, -120.0f + 42.0f * static_cast<float>(i / kLanes)}; }
const Vec3 kBlock{3, 5, 5};
const Vec3 kZone{5, 2, 5};

// Takes a car that reached the end of its lane back to the start, and counts its zone entries.
class Lap : public eng::Behaviour {
public:
    int zones = 0;
    void fixedUpdate() override {
        Vec3 p = transform()->position();
        // Subtracting the lap, instead of setting a start position, keeps the overshoot: z = 150.5
        // becomes -149.5.
        if (p.z > kLap / 2) transform()->setPosition(p - Vec3(0, 0, kLap));
    }
    void onTriggerEnter(eng::Collider&) override { ++zones; }
};

std::unique_ptr<eng::World> packageWorld() {
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    auto w = std::make_unique<eng::World>(c);
    rig::ground(*w, 400.0f);
    for (int i = 0; i < kBlocks; ++i) {
        eng::GameObject* g = w->createObject("Block");
        g->transform().setPosition(blockAt(i));
        g->addComponent<eng::BoxCollider>()->size = kBlock;
    }
    for (int i = 0; i < kZones; ++i) {
        eng::GameObject* g = w->createObject("Zone");
        g->transform().setPosition(zoneAt(i));
        auto* zone = g->addComponent<eng::BoxCollider>();
        zone->size = kZone;
        zone->isTrigger = true;
    }
    for (int i = 0; i < kCars; ++i) rig::car(*w, carAt(i)).root->addComponent<Lap>();
    // Set once for the whole run: neither the warm-up nor the timed loop touches the axis again.
    w->service<eng::Input>().setAxis(eng::CarSettings::kThrottleAxis, kThrottle);
    for (int i = 0; i < 150; ++i) w->frame(eng::Time::kFixedStep);  // settle and get going
    return w;
}

// Times whole frames of one fixed step each; building and warming up the world happen before the
// loop and are not in the figure. Entries counted during the warm-up are taken off again: 40
// before and 100 after give 60, which the counter divides by the iterations.
void BM_PhysicsStepPackageCars(benchmark::State& state) {
    auto w = packageWorld();
    std::vector<Lap*> laps = w->findObjectsOfType<Lap>();
    int before = 0;
    for (Lap* l : laps) before += l->zones;
    for (auto _ : state) w->frame(eng::Time::kFixedStep);
    // Shows that the world is alive: the cars drive on their wheels through the zones.
    int entered = -before;
    float speed = 0;
    for (Lap* l : laps) entered += l->zones, speed += l->getComponent<eng::CarController>()->speed();
    state.counters["zoneEntries"] = benchmark::Counter(entered, benchmark::Counter::kAvgIterations);
    // The mean of the cars' speeds at the end of the run, not an average over it.
    state.counters["carKmh"] = speed / static_cast<float>(laps.size());
    // The label is fixed text, so its numbers have to be changed together with kCars, kBlocks and
    // kZones.
    state.SetLabel("60 package cars, 300 static colliders, 50 triggers");
}
BENCHMARK(BM_PhysicsStepPackageCars)->Unit(benchmark::kMicrosecond);

// The same world on Bullet alone: boxes, no-response zones, and 60 raycast
// vehicles with the same wheels and pedals, without components or contacts.
struct BareVehicles {
    // The dispatcher, the world and the ray caster are each built from the addresses of members
    // above them, so those must stay declared first.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btDefaultVehicleRaycaster rays{&world};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> cars;

    // The struct keeps the shape and the body; the returned pointer does not own. A mass of 0
    // makes a static body in Bullet, which needs no inertia.
    btRigidBody* add(std::unique_ptr<btCollisionShape> shape, const Vec3& at, float mass, int flags = 0) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(eng::bt::vec(at));
        shapes.push_back(std::move(shape));
        auto& body = bodies.emplace_back(std::make_unique<btRigidBody>(info));
        // The OR keeps the static flag that the body got from its zero mass.
        body->setCollisionFlags(body->getCollisionFlags() | flags);
        // A car that fell asleep would drop out of the simulation and make the step cheaper.
        if (mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        return body.get();
    }

    BareVehicles() {
        // Bullet then refreshes the bounds of active bodies only, so the static boxes cost nothing
        // here.
        world.setForceUpdateAllAabbs(false);
        // Bullet boxes take half extents: this is 400 x 1 x 400 with its top at y = 0.
        add(std::make_unique<btBoxShape>(btVector3(200, 0.5f, 200)), {0, -0.5f, 0}, 0);
        for (int i = 0; i < kBlocks; ++i) add(std::make_unique<btBoxShape>(eng::bt::vec(kBlock * 0.5f)), blockAt(i), 0);
        for (int i = 0; i < kZones; ++i)
            add(std::make_unique<btBoxShape>(eng::bt::vec(kZone * 0.5f)), zoneAt(i), 0,
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 30;
        tuning.m_suspensionCompression = 3.3f;
        tuning.m_suspensionDamping = 5.5f;
        tuning.m_frictionSlip = 2;
        // This one is in centimetres: 30 allows 0.3 of travel either way from the rest length.
        tuning.m_maxSuspensionTravelCm = 30;
        tuning.m_maxSuspensionForce = 1e9f;
        for (int i = 0; i < kCars; ++i) {
            auto compound = std::make_unique<btCompoundShape>();
            // The reference points into shapes, and add() below pushes onto that vector, so box
            // must not be used after that call.
            auto& box = shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(0.9f, 0.35f, 2.0f)));
            // The compound does not own its child, which is why the box is kept in shapes too.
            // Raising it by 0.75 leaves the body's origin, its centre of mass, below the box.
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.75f, 0)), box.get());
            // A wheel hangs from 0.5 by its rest length of 0.3, so its centre is 0.2 above the
            // origin. Starting at the radius less 0.2 lets the wheels just touch the ground.
            btRigidBody* body = add(std::move(compound), carAt(i) + Vec3(0, rig::kWheelRadius - 0.2f, 0), 1200.0f);
            auto& car = cars.emplace_back(std::make_unique<btRaycastVehicle>(tuning, body, &rays));
            car->setCoordinateSystem(0, 1, 2);
            for (float x : {-0.8f, 0.8f})
                for (float z : {1.3f, -1.3f})
                    car->addWheel(btVector3(x, 0.5f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, rig::kWheelRadius,
                                  tuning, z > 0);
            // As an action the vehicle is updated inside stepSimulation, where it casts its wheel
            // rays and applies the suspension.
            world.addAction(car.get());
        }
        for (int i = 0; i < 150; ++i) step();
    }

    void step() {
        for (auto& car : cars) {
            btRigidBody* body = car->getRigidBody();
            btTransform& t = body->getWorldTransform();
            if (t.getOrigin().z() > kLap / 2) t.getOrigin().setZ(t.getOrigin().z() - kLap);
            // Speed along the car's own z axis, from metres per second to km/h.
            const float forward = body->getLinearVelocity().dot(t.getBasis().getColumn(2)) * 3.6f;
            for (int k = 0; k < 4; ++k) {
                // Each wheel gets 0.6 * 6 * 1200 / 4 = 1080 N, until the car reaches 140 km/h.
                car->applyEngineForce(forward < 140.0f ? kThrottle * 6.0f * 1200.0f / 4 : 0.0f, k);
                // Bullet takes the brake as an impulse for the step, hence the factor of the step
                // time.
                car->setBrake(0.5f * 1200.0f * eng::Time::kFixedStep / 4, k);
            }
        }
        // With 0 substeps Bullet makes exactly one step of the given length and keeps no remainder
        // of time.
        world.stepSimulation(eng::Time::kFixedStep, 0);
    }
};

void BM_PhysicsStepBaselineBareVehicles(benchmark::State& state) {
    BareVehicles bare;
    for (auto _ : state) bare.step();
    state.SetLabel("the same world and vehicles on Bullet alone, with its own wheel rays");
}
BENCHMARK(BM_PhysicsStepBaselineBareVehicles)->Unit(benchmark::kMicrosecond);

}  // namespace
