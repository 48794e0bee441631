/*
 * Gives physics tests a small world and records what its contact callbacks report. PhysicsTest
 * builds objects through its helpers and advances the world with steps(), which numbers a frame
 * before running it. ContactLog components attached by watch() turn the callbacks of that frame
 * into Entry lines stamped with that number, through pointers to the fixture's own log and step.
 * Tests then read the log back as filtered lines, as a count or as a folded story. Call watch()
 * before the step whose contacts matter, since a component added later has nothing from earlier
 * steps.
 */
#pragma once
// A world with physics, helpers to build bodies and colliders, and a behaviour
// that writes the contact callbacks it gets into a shared log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace phys {

// One log line per callback: "<who> <event> <other object>" and the step it came in.
struct Entry {
    std::string line;
    int step;
};

class ContactLog : public eng::Behaviour {
public:
    // log and step are borrowed from the fixture and used without a null check, so both must be
    // set before the first callback; watch() does that.
    std::vector<Entry>* log = nullptr;
    const int* step = nullptr;
    std::string who;
    std::vector<eng::Collision> collisions;  // every collision callback, in order
    std::vector<float> deltas;              // deltaTime seen in each callback
    std::function<void(eng::Collider&)> onEnter;

    // The line is logged before the hook runs, so whatever onEnter causes comes after it in the
    // log.
    void onTriggerEnter(eng::Collider& o) override { note("TriggerEnter", o.gameObject()), hook(o); }
    void onTriggerStay(eng::Collider& o) override { note("TriggerStay", o.gameObject()); }
    void onTriggerExit(eng::Collider& o) override { note("TriggerExit", o.gameObject()); }
    // The collision is copied, so a test can still look at it once the callback has returned.
    void onCollisionEnter(const eng::Collision& c) override { collisions.push_back(c), note("CollisionEnter", c.collider->gameObject()); }
    void onCollisionStay(const eng::Collision& c) override { collisions.push_back(c), note("CollisionStay", c.collider->gameObject()); }
    void onCollisionExit(const eng::Collision& c) override { collisions.push_back(c), note("CollisionExit", c.collider->gameObject()); }
    void onTriggerEnter2D(eng::Collider2D& o) override { note("Enter2D", o.gameObject()); }
    void onTriggerStay2D(eng::Collider2D& o) override { note("Stay2D", o.gameObject()); }
    void onTriggerExit2D(eng::Collider2D& o) override { note("Exit2D", o.gameObject()); }

private:
    void note(const char* what, eng::GameObject* other) {
        deltas.push_back(time().deltaTime());
        log->push_back({who + " " + what + " " + other->name(), *step});
    }
    void hook(eng::Collider& o) {
        if (onEnter) onEnter(o);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = eng::Time::kFixedStep;

    std::unique_ptr<eng::World> w = test::makeWorld();
    std::vector<Entry> log;
    int step = 0;

    eng::PhysicsWorld& physics() { return w->service<eng::PhysicsWorld>(); }

    // pos is a world position even under a parent: a child given {15, 0, 0} under a parent at {15,
    // 0, 0} sits at 15, not 30.
    eng::GameObject* object(const std::string& name, eng::Vec3 pos = {0, 0, 0}, eng::GameObject* parent = nullptr) {
        eng::GameObject* g = w->createObject(name, parent);
        g->transform().setPosition(pos);
        return g;
    }
    eng::BoxCollider* box(eng::GameObject* g, eng::Vec3 size = {1, 1, 1}, bool trigger = false) {
        auto* c = g->addComponent<eng::BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    eng::SphereCollider* sphere(eng::GameObject* g, float radius = 0.5f, bool trigger = false) {
        auto* c = g->addComponent<eng::SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    eng::Rigidbody* body(eng::GameObject* g, bool kinematic = false, bool gravity = true) {
        auto* rb = g->addComponent<eng::Rigidbody>();
        rb->isKinematic = kinematic;
        rb->useGravity = gravity;
        return rb;
    }
    // A kinematic "car" resting inside a static trigger "zone".
    eng::GameObject* carInZone(eng::GameObject* zoneParent = nullptr) {
        // Along x the zone spans -2 to 2 and the unit car 0 to 1, so the car is wholly inside from
        // the start.
        eng::GameObject* zone = object("zone", {}, zoneParent);
        box(zone, {4, 4, 4}, true);
        eng::GameObject* car = object("car", {0.5f, 0, 0});
        box(car);
        body(car, true);
        return car;
    }
    ContactLog* watch(eng::GameObject* g, const std::string& who) {
        auto* l = g->addComponent<ContactLog>();
        l->log = &log;
        l->step = &step;
        l->who = who;
        return l;
    }
    // One frame of exactly one fixed step.
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counting before the frame makes callbacks of the first frame carry step 1.
            ++step;
            w->frame(kStep);
        }
    }
    // The empty default prefix matches at position 0 of each line and so returns the whole log in
    // order.
    std::vector<std::string> lines(const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const Entry& e : log)
            if (e.line.rfind(prefix, 0) == 0) out.push_back(e.line);
        return out;
    }
    // Compares the whole line, the other object's name included, unlike the prefix match in
    // lines().
    int count(const std::string& line) const {
        int n = 0;
        for (const Entry& e : log) n += e.line == line;
        return n;
    }
    // The log of one side, with runs of stays folded: "enter stay*3 exit".
    std::string story(const std::string& prefix) const {
        // With the prefix "car ", an enter, three stays and an exit give "TriggerEnter zone
        // TriggerStay zone*3 TriggerExit zone". Steps are not looked at, so a gap in time between
        // two equal events does not split a run.
        std::string out, last;
        int run = 0;
        auto flush = [&] {
            if (run == 0) return;
            out += (out.empty() ? "" : " ") + last + (run > 1 ? "*" + std::to_string(run) : "");
            run = 0;
        };
        for (const Entry& e : log) {
            if (e.line.rfind(prefix, 0) != 0) continue;
            std::string ev = e.line.substr(prefix.size());
            // The finished run has to be written before last is replaced, because flush reads
            // last.
            if (ev != last) flush();
            last = ev;
            ++run;
        }
        flush();
        return out;
    }
};

}  // namespace phys
