// Trigger enter, stay on every step and exit; what ends a contact silently.
#include <cmath>

#include "engine/physics/Collider.h"
#include "PhysicsFixture.h"

namespace phys {
namespace {

using eng::Vec3;

// One row of the table: who carries the rigid body and which collider is the trigger. In each row
// the pair has exactly one trigger and one body, because the test gives the zone whichever of them
// the mover lacks; without a body on either side nothing would be reported.
struct Crossing {
    const char* name;
    // Builds a mover and a zone; the returned function moves the mover one step further.
    bool moverKinematic;
    bool moverHasBody;
    bool triggerOnMover;
};

class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<Crossing> {};

// Something passes through a zone at 0.1 per step: enter, a stay on every step inside, exit.
TEST_P(TriggerCrossing, EntersStaysEveryStepAndExits) {
    const Crossing& k = GetParam();
    eng::GameObject* zone = object("zone", {0, 0, 0});
    eng::GameObject* mover = object("mover", {-3, 0, 0});
    box(zone, {1, 1, 1}, !k.triggerOnMover);
    sphere(mover, 0.25f, k.triggerOnMover);
    eng::Rigidbody* rb = nullptr;
    if (k.moverHasBody) rb = body(mover, k.moverKinematic, false);
    else body(zone, true, false);
    watch(zone, "zone");
    watch(mover, "mover");
    // A dynamic body is carried by its velocity: 5 per second is 0.1 per step at a step of 0.02 s,
    // the same pace the loop gives the other movers by hand.
    if (rb && !k.moverKinematic) rb->setVelocity({5, 0, 0});
    for (int i = 0; i < 60; ++i) {
        if (!rb || k.moverKinematic) {
            Vec3 p = mover->transform().position();
            mover->transform().setPosition(p + Vec3(0.1f, 0, 0));
        }
        steps();
    }
    for (const char* side : {"zone ", "mover "}) {
        std::string other = std::string(side) == "zone " ? "mover" : "zone";
        std::string s = story(side);
        EXPECT_EQ(s.rfind("TriggerEnter " + other + " TriggerStay " + other + "*", 0), 0u) << side << s;
        EXPECT_NE(s.find("TriggerExit " + other), std::string::npos) << side << s;
        // The first exit found must also be the end of the text, so there is just one and nothing
        // follows it.
        EXPECT_EQ(s.find("TriggerExit " + other), s.size() - std::string("TriggerExit " + other).size()) << s;
    }
    // The stays come one per step, without a gap, between the enter and the exit.
    std::vector<int> stepsSeen;
    for (const Entry& e : log)
        if (e.line.rfind("zone ", 0) == 0) stepsSeen.push_back(e.step);
    for (std::size_t i = 1; i < stepsSeen.size(); ++i) EXPECT_EQ(stepsSeen[i], stepsSeen[i - 1] + 1);
    // Overlap spans from x = -0.75 to 0.75: about 15 steps at 0.1.
    EXPECT_GE(stepsSeen.size(), 14u);
    // The count holds the enter and the exit as well as the stays: 15 steps inside plus the exit
    // make 16, and the bounds leave room for rounding at the edges.
    EXPECT_LE(stepsSeen.size(), 17u);
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerCrossing,
                         ::testing::Values(Crossing{"DynamicBody", false, true, false},
                                           Crossing{"KinematicBodyMovedByCode", true, true, false},
                                           Crossing{"KinematicTriggerOverStaticCollider", true, true, true},
                                           Crossing{"StaticTriggerMovedOverKinematicBody", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The enter takes the first step and no stay comes with it, so ten steps give one enter and nine
// stays.
TEST_F(PhysicsTest, KinematicBodyRestingInStaticTriggerStaysEveryStep) {
    watch(carInZone(), "car");
    watch(w->find("zone"), "zone");
    steps(10);
    EXPECT_EQ(story("car "), "TriggerEnter zone TriggerStay zone*9");
    EXPECT_EQ(story("zone "), "TriggerEnter car TriggerStay car*9");
}

TEST_F(PhysicsTest, PulsingOrMovingTriggerKeepsItsContact) {
    eng::GameObject* car = carInZone();
    eng::GameObject* zone = w->find("zone");
    watch(car, "car");
    for (int i = 0; i < 20; ++i) {
        // The scale runs 1.00, 1.02 up to 1.08 and drops back to 1.00 every fifth step, while the
        // zone drifts to x = 0.19. If such a change rebuilt the contact, an exit or a second enter
        // would break the single run of 19 stays.
        zone->transform().setLocalScale(eng::Vec3(1.0f + 0.02f * static_cast<float>(i % 5)));
        zone->transform().setPosition({0.01f * static_cast<float>(i), 0, 0});
        steps();
    }
    EXPECT_EQ(story("car "), "TriggerEnter zone TriggerStay zone*19");
}

TEST_F(PhysicsTest, PairsWithoutABodyOrBetweenStaticSolidsReportNothing) {
    // A trigger needs a rigid body on one side; kinematic and static solids do not collide.
    eng::GameObject* zone = object("zone");
    box(zone, {2, 2, 2}, true);
    eng::GameObject* post = object("post");
    box(post);
    eng::GameObject* crate = object("crate", {0.5f, 0, 0});
    box(crate);
    body(crate, true);
    eng::GameObject* wall = object("wall", {0.5f, 0, 0});
    box(wall);
    watch(post, "post");
    watch(wall, "wall");
    watch(crate, "crate");
    steps(5);
    EXPECT_TRUE(lines("post").empty());
    EXPECT_TRUE(lines("wall").empty());
    // Of the three solids only the crate has a body, so it alone is seen by the zone. Its story
    // has no collision lines, although the wall stands in the same place.
    EXPECT_EQ(story("crate "), "TriggerEnter zone TriggerStay zone*4");
}

// One way to end a contact. The end function runs between steps once the contact has begun; undo
// brings the pair back, and is null where an object is destroyed and cannot return.
struct Ending {
    const char* name;
    std::function<void(eng::World&, eng::GameObject* car, eng::GameObject* zone)> end;
    std::function<void(eng::World&, eng::GameObject* car, eng::GameObject* zone)> undo;
};

class SilentEnd : public PhysicsTest, public ::testing::WithParamInterface<Ending> {};

// Deactivating or destroying either side, or switching its collider off, ends the
// contact without an exit; coming back begins it with a fresh enter.
TEST_P(SilentEnd, EndsContactWithoutExit) {
    // The parent is there for DeactivateTriggerParent, which switches off the zone's parent and
    // never touches the zone itself.
    eng::GameObject* car = carInZone(object("root"));
    eng::GameObject* zone = w->find("zone");
    watch(zone, "zone");
    watch(car, "car");
    steps(3);
    GetParam().end(*w, car, zone);
    steps(3);
    // The first three steps gave an enter and two stays. The three after the ending must add
    // nothing, neither a stay nor an exit, on either side.
    EXPECT_EQ(story("car "), "TriggerEnter zone TriggerStay zone*2");
    EXPECT_EQ(story("zone "), "TriggerEnter car TriggerStay car*2");
    if (!GetParam().undo) return;
    log.clear();
    GetParam().undo(*w, car, zone);
    steps(2);
    EXPECT_EQ(story("car "), "TriggerEnter zone TriggerStay zone");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SilentEnd,
    ::testing::Values(
        Ending{"DeactivateMover", [](eng::World&, eng::GameObject* c, eng::GameObject*) { c->setActive(false); },
               [](eng::World&, eng::GameObject* c, eng::GameObject*) { c->setActive(true); }},
        Ending{"DeactivateTriggerParent",
               [](eng::World&, eng::GameObject*, eng::GameObject* z) { z->parent()->setActive(false); },
               [](eng::World&, eng::GameObject*, eng::GameObject* z) { z->parent()->setActive(true); }},
        Ending{"DisableMoverCollider",
               [](eng::World&, eng::GameObject* c, eng::GameObject*) { c->getComponent<eng::Collider>()->setEnabled(false); },
               [](eng::World&, eng::GameObject* c, eng::GameObject*) { c->getComponent<eng::Collider>()->setEnabled(true); }},
        // Destruction happens at the end of a frame; a frame without a step gets there.
        Ending{"DestroyTrigger", [](eng::World& w, eng::GameObject*, eng::GameObject* z) { w.destroy(z), w.frame(0); },
               nullptr},
        Ending{"DestroyMover", [](eng::World& w, eng::GameObject* c, eng::GameObject*) { w.destroy(c), w.frame(0); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DeactivatingTheOtherSideInsideEnterSkipsItsRemainingCallbacks) {
    eng::GameObject* car = carInZone();
    // The zone hears of the contact first, and its callback switches the car off before the car's
    // own enter is due.
    watch(w->find("zone"), "zone")->onEnter = [](eng::Collider& other) { other.gameObject()->setActive(false); };
    watch(car, "car");
    steps(3);
    // The whole log is one line: the car gets no enter, the next two steps bring no stay, and the
    // zone gets no exit.
    EXPECT_EQ(lines(), std::vector<std::string>{"zone TriggerEnter car"});
}

// The kinematic body sits on the truck and the collider on its child, so an event goes both to the
// collider's object and to the body's object. Both colliders here are triggers, and they still
// report each other.
TEST_F(PhysicsTest, TriggerOnABodysChildReachesBothObjects) {
    eng::GameObject* truck = object("truck", {0, 5, 0});
    body(truck, true);
    // The position is in world space: taken relative to the truck it would put the sensor at y =
    // 10, clear of the fuel at 5.5. As it is, the boxes span 4.5 to 5.5 and 5 to 6 and overlap by
    // half.
    eng::GameObject* sensor = object("sensor", {0, 5, 0}, truck);
    box(sensor, {1, 1, 1}, true);
    eng::GameObject* fuel = object("fuel", {0, 5.5f, 0});
    box(fuel, {1, 1, 1}, true);
    watch(truck, "truck");
    watch(sensor, "sensor");
    watch(fuel, "fuel");
    steps(2);
    EXPECT_EQ(story("truck "), "TriggerEnter fuel TriggerStay fuel");
    EXPECT_EQ(story("sensor "), "TriggerEnter fuel TriggerStay fuel");
    // The other side is told about the collider that touched it.
    EXPECT_EQ(story("fuel "), "TriggerEnter sensor TriggerStay sensor");
}

TEST_F(PhysicsTest, CallbacksSeeTheFixedStepAsDeltaTime) {
    ContactLog* l = watch(carInZone(), "car");
    for (int i = 0; i < 3; ++i) w->frame(0.05f);
    ASSERT_FALSE(l->deltas.empty());
    for (float d : l->deltas) EXPECT_FLOAT_EQ(d, eng::Time::kFixedStep);
}

TEST_F(PhysicsTest, TriggerFlagSwitchesAtRunTime) {
    eng::GameObject* floor = object("floor");
    eng::BoxCollider* tile = box(floor, {10, 1, 10});
    eng::GameObject* ski = object("ski", {0, 1.0f, 0});
    box(ski);
    body(ski);
    watch(ski, "ski");
    steps(20);
    EXPECT_NEAR(ski->transform().position().y, 1.0f, 0.05f);  // resting on the tile
    EXPECT_GT(count("ski CollisionStay floor"), 0);
    log.clear();
    // The flag changes on a live collider that is being touched. The next steps must drop the
    // solid contact and then open a trigger contact, in that order.
    tile->isTrigger = true;
    steps(40);
    // Below y = -1 the top of the ski has passed the tile's underside at -0.5, so the trigger exit
    // checked below must have come.
    EXPECT_LT(ski->transform().position().y, -1.0f);  // fell through
    EXPECT_EQ(story("ski ").rfind("CollisionExit floor TriggerEnter floor", 0), 0u) << story("ski ");
    EXPECT_NE(story("ski ").find("TriggerExit floor"), std::string::npos);
}

// Flat colliders need no body to report: none is added here, and the piece is moved by its
// transform alone.
TEST_F(PhysicsTest, FlatTriggersMeetInTheXYPlaneOnly) {
    eng::GameObject* crack = object("crack", {0, 0, 5});  // z does not count
    auto* zone = crack->addComponent<eng::BoxCollider2D>();
    zone->isTrigger = true;
    zone->size = {2, 2};
    crack->transform().setEulerAngles({0, 0, 45});
    eng::GameObject* piece = object("piece", {-3, 0, 0});
    piece->addComponent<eng::CircleCollider2D>()->radius = 0.1f;
    eng::GameObject* solid = object("solid", {2.5f, 0, 0});  // on the path, off the zone
    solid->addComponent<eng::CircleCollider2D>();
    watch(crack, "crack");
    watch(piece, "piece");
    watch(solid, "solid");
    for (int i = 0; i < 60; ++i) {
        piece->transform().setPosition(piece->transform().position() + Vec3(0.1f, 0, 0));
        steps();
    }
    std::string s = story("piece ");
    EXPECT_EQ(s.rfind("Enter2D crack Stay2D crack*", 0), 0u) << s;
    EXPECT_EQ(s.find("Exit2D crack"), s.size() - std::string("Exit2D crack").size()) << s;
    // The square turned by 45 degrees reaches sqrt(2) along x: inside for about 2.8 / 0.1 steps.
    int inside = count("piece Stay2D crack") + 1;
    // The disc's radius of 0.1 adds to the corner's reach on each side, so the overlap is 2 *
    // (1.414 + 0.1) = 3.03 long, about 30 steps, within these bounds.
    EXPECT_GE(inside, 27);
    EXPECT_LE(inside, 31);
    // Two non-trigger colliders overlap (piece and solid) without a report.
    EXPECT_TRUE(lines("solid").empty());
}

TEST_F(PhysicsTest, FlatCornerOutsideATurnedBoxIsNotInside) {
    eng::GameObject* crack = object("crack");
    auto* zone = crack->addComponent<eng::BoxCollider2D>();
    zone->isTrigger = true;
    crack->transform().setEulerAngles({0, 0, 45});
    // Inside the square's unturned corner, outside the turned square.
    eng::GameObject* piece = object("piece", {0.45f, 0.45f, 0});
    // Along the diagonal the disc's centre is 0.45 * 1.414 = 0.64 out and its near edge 0.59,
    // while the turned unit square ends at 0.5. A check against the unturned square would report a
    // contact here.
    piece->addComponent<eng::CircleCollider2D>()->radius = 0.05f;
    watch(piece, "piece");
    steps(2);
    EXPECT_TRUE(log.empty());
    piece->transform().setPosition({0.2f, 0.2f, 0});
    steps(1);
    EXPECT_EQ(lines(), std::vector<std::string>{"piece Enter2D crack"});
}

}  // namespace
}  // namespace phys

namespace phys {
namespace {

struct Pace {
    const char* name;
    bool flat;
    // These choose a disc or sphere over a square or box. Along x each choice reaches equally far,
    // so one formula serves all rows.
    bool roundZone, roundMover;
    float speed;  // per step
};

class TriggerTiming : public PhysicsTest, public ::testing::WithParamInterface<Pace> {};

// A mover reaching 0.2 from its centre along x (a disc or a square of 0.4) crosses a
// zone reaching 0.5 (a unit square or a disc of 0.5): they overlap while |x| < 0.7.
// The positions keep clear of both edges, so each step is plainly in or out.
TEST_P(TriggerTiming, EnterAndExitComeOnTheStepsTheShapesMeetAndPart) {
    const Pace& k = GetParam();
    eng::GameObject* zone = object("zone");
    eng::GameObject* mover = object("mover");
    if (k.flat) {
        eng::Collider2D* z = nullptr;
        if (k.roundZone) z = zone->addComponent<eng::CircleCollider2D>();
        else z = zone->addComponent<eng::BoxCollider2D>();
        z->isTrigger = true;
        if (k.roundMover) mover->addComponent<eng::CircleCollider2D>()->radius = 0.2f;
        else mover->addComponent<eng::BoxCollider2D>()->size = {0.4f, 0.4f};
    } else {
        if (k.roundZone) sphere(zone, 0.5f, true);
        else box(zone, {1, 1, 1}, true);
        if (k.roundMover) sphere(mover, 0.2f);
        else box(mover, {0.4f, 0.4f, 0.4f});
        // The three-dimensional pair needs a body on one side to report; the flat pair does
        // without.
        body(mover, true);
    }
    watch(zone, "zone");
    watch(mover, "mover");
    // One unit of approach before the overlap and one after it: at 0.1 per step lead is 10 and n
    // is 20 + 14 + 2 = 36; at 1.0 they are 1 and 5.
    const int lead = static_cast<int>(std::lround(1.0f / k.speed));
    const int n = 2 * lead + static_cast<int>(std::lround(1.4f / k.speed)) + 2;
    int firstIn = 0, firstOutAfter = 0, inside = 0;
    for (int i = 0; i < n; ++i) {
        // The half step puts positions on either side of an edge instead of on it. At 0.1, i = 10
        // gives -0.75 (out) and i = 11 gives -0.65 (in); the last one inside is 0.65 at i = 24.
        float x = -0.7f + (static_cast<float>(i - lead) - 0.5f) * k.speed;
        mover->transform().setPosition({x, 0, 0});
        steps();
        bool in = std::fabs(x) < 0.7f;
        inside += in;
        // Read after steps(), step is the number of the step just run, so it matches the number
        // logged with that step's events. Zero stands for not seen yet.
        if (in && !firstIn) firstIn = step;
        if (!in && firstIn && !firstOutAfter) firstOutAfter = step;
    }
    ASSERT_GT(firstIn, 0);
    ASSERT_GT(firstOutAfter, 0);
    const std::string enter = k.flat ? "Enter2D " : "TriggerEnter ";
    const std::string stay = k.flat ? "Stay2D " : "TriggerStay ";
    const std::string exit = k.flat ? "Exit2D " : "TriggerExit ";
    for (const char* side : {"zone", "mover"}) {
        const std::string other = std::string(side) == "zone" ? "mover" : "zone";
        const std::string prefix = std::string(side) + " ";
        std::vector<int> enters, exits;
        for (const Entry& e : log) {
            if (e.line == prefix + enter + other) enters.push_back(e.step);
            if (e.line == prefix + exit + other) exits.push_back(e.step);
        }
        EXPECT_EQ(enters, std::vector<int>{firstIn}) << side;
        EXPECT_EQ(exits, std::vector<int>{firstOutAfter}) << side;
        // The first step inside is the enter, so 14 steps inside at 0.1 leave 13 stays, and the
        // single one at 1.0 (x = -0.2) leaves none.
        EXPECT_EQ(count(prefix + stay + other), inside - 1) << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, TriggerTiming,
                         ::testing::Values(Pace{"FlatDisc001", true, false, true, 0.01f},
                                           Pace{"FlatDisc01", true, false, true, 0.1f},
                                           Pace{"FlatDisc1", true, false, true, 1.0f},
                                           Pace{"FlatSquare01", true, false, false, 0.1f},
                                           Pace{"FlatDiscInDisc01", true, true, true, 0.1f},
                                           Pace{"Sphere001", false, false, true, 0.01f},
                                           Pace{"Sphere01", false, false, true, 0.1f},
                                           Pace{"Sphere1", false, false, true, 1.0f},
                                           Pace{"Cube01", false, false, false, 0.1f},
                                           Pace{"CubeInSphere01", false, true, false, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace phys
