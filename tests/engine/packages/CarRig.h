#pragma once
// Test and benchmark scenery for the vehicle packages: flat ground and a
// four-wheeled car of the car package.
#include <string>

#include "engine/core/World.h"
#include "engine/packages/vehicles/BikeController.h"
#include "engine/packages/vehicles/CarController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace rig {

inline constexpr float kWheelRadius = 0.35f;

// A static slab whose top is at y = 0.
inline eng::GameObject* ground(eng::World& w, float size = 400.0f) {
    eng::GameObject* g = w.createObject("Ground");
    g->transform().setPosition({0, -0.5f, 0});
    g->addComponent<eng::BoxCollider>()->size = {size, 1.0f, size};
    return g;
}

struct Car {
    eng::GameObject* root;
    eng::Rigidbody* body;
    eng::CarController* controller;
};

// A 1200 kg car standing on its wheels on ground at y = 0, heading +z.
inline Car car(eng::World& w, eng::Vec3 at, const std::string& name = "Car") {
    eng::GameObject* g = w.createObject(name);
    g->transform().setPosition(at + eng::Vec3(0, kWheelRadius, 0));
    auto* rb = g->addComponent<eng::Rigidbody>();
    rb->mass = 1200.0f;
    rb->centerOfMass = {0, -0.2f, 0};
    auto* box = g->addComponent<eng::BoxCollider>();
    box->size = {1.8f, 0.7f, 4.0f};
    box->center = {0, 0.55f, 0};
    auto* c = g->addComponent<eng::CarController>();
    c->wheelRadius = kWheelRadius;
    const float xs[] = {-0.8f, 0.8f};
    for (float x : xs) {
        eng::GameObject* f = w.createObject("FrontWheel", g);
        f->transform().setLocalPosition({x, 0, 1.3f});
        c->frontWheels.push_back(f);
        eng::GameObject* r = w.createObject("RearWheel", g);
        r->transform().setLocalPosition({x, 0, -1.3f});
        c->rearWheels.push_back(r);
    }
    return {g, rb, c};
}

struct Bike {
    eng::GameObject* root;
    eng::Rigidbody* body;
    eng::BikeController* controller;
};

// A 200 kg bike on ground at y = 0, heading +z.
inline Bike bike(eng::World& w, eng::Vec3 at) {
    eng::GameObject* g = w.createObject("Bike");
    auto* rb = g->addComponent<eng::Rigidbody>();
    rb->mass = 200.0f;
    rb->centerOfMass = {0, -0.1f, 0};
    auto* box = g->addComponent<eng::BoxCollider>();
    box->size = {0.4f, 0.6f, 1.8f};
    box->center = {0, 0.5f, 0};
    auto* c = g->addComponent<eng::BikeController>();
    g->transform().setPosition(at + eng::Vec3(0, c->wheelRadius, 0));
    eng::GameObject* f = w.createObject("FrontWheel", g);
    f->transform().setLocalPosition({0, 0, 0.7f});
    eng::GameObject* r = w.createObject("RearWheel", g);
    r->transform().setLocalPosition({0, 0, -0.7f});
    c->frontWheel = f;
    c->rearWheel = r;
    return {g, rb, c};
}

}  // namespace rig
