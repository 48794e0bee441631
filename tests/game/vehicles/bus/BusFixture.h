#pragma once
// The passenger bus on its path in a bare gameplay world: four paths (path k
// runs along +x from x = 1000 k), the two sliders, the speed label, the six
// `fire` objects, 54 walkers on a path of their own with a "Walk" clip, twelve
// cut-scene cameras and the fade image. The world steps one physics step a frame.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/packages/path/PathMover.h"
#include "engine/packages/path/SplinePath.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "support/VehicleEndFixture.h"
#include "game/vehicles/bus/Gyroscopiccontroller.h"

namespace bus_test {

inline constexpr float kPhysics = 0.02f;

struct BusWorld : levelflow_test::VehicleEnd {
    game::Gyroscopiccontroller* bus = nullptr;
    eng::PathMover* mover = nullptr;
    eng::Slider* steer = nullptr;
    eng::Slider* throttle = nullptr;
    eng::Text* label = nullptr;
    eng::GameObject* fade = nullptr;

    // The bus of `level`; its first frame runs its start.
    void build(int level) {
        gm().i_CurrentLevel = level;
        player->addComponent<eng::BoxCollider>()->size = {2.0f, 1.5f, 4.5f};
        mover = player->addComponent<eng::PathMover>();
        mover->speed = 0.0f;
        mover->moveOnStart = false;
        mover->orientToPath = false;
        bus = player->addComponent<game::Gyroscopiccontroller>();
        for (int k = 0; k < 4; ++k) bus->levelspath.push_back(line("Path" + std::to_string(k), 1000.0f * k));
        steer = w->createObject("Steer")->addComponent<eng::Slider>();
        steer->setValue(0.5f);
        throttle = w->createObject("Throttle")->addComponent<eng::Slider>();
        bus->slider = {steer, throttle};
        label = w->createObject("SpeedLabel")->addComponent<eng::Text>();
        bus->CurrentSpeed = label->gameObject();
        bus->fire = groups(6);
        for (int k : {0, 1, 4}) bus->fire[k]->setActive(false);
        for (int k : {2, 5}) bus->fire[k]->transform().setLocalScale({0, 0, 0});
        eng::SplinePath* walkPath = line("WalkPath", -500.0f);
        for (int k = 0; k < 54; ++k) {
            eng::GameObject* g = w->createObject("Walker" + std::to_string(k));
            auto* m = g->addComponent<eng::PathMover>();
            m->path = walkPath;
            m->setEnabled(false);
            auto* a = g->addComponent<eng::Animation>();
            a->playAutomatically = false;
            a->clips.push_back(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"Walk", 1.0f, eng::WrapMode::Loop, {}}));
            bus->passanger.push_back(g);
        }
        bus->passanger[29]->setActive(false);
        for (int k = 0; k < 12; ++k) {
            eng::GameObject* c = w->createObject("Cam" + std::to_string(k));
            c->setActive(false);
            bus->cam.push_back(c);
        }
        fade = w->createObject("Fade");
        fade->addComponent<eng::Image>()->color = {0, 0, 0, 0};
        fade->setActive(false);
        bus->fadeImg = fade;
        steps(1);
    }

    eng::SplinePath* line(const std::string& name, float x0) {
        auto* p = w->createObject(name)->addComponent<eng::SplinePath>();
        p->points = {{x0, 0, 0}, {x0 + 900.0f, 0, 0}};
        return p;
    }

    void steps(int n) {
        for (int k = 0; k < n; ++k) w->frame(kPhysics);
    }
    void seconds(float s) { steps(static_cast<int>(s / kPhysics + 0.5f)); }

    // The mover at a speed that the throttle leaves alone (0.16 holds it).
    void cruise(float speed) {
        throttle->setValue(0.16f);
        mover->speed = speed;
        steps(1);
    }
    // A tagged collider out of the bus's way, handed to its trigger callbacks by the test.
    eng::Collider& gate(const char* name, const char* tag) {
        eng::Collider& c = thing(name, tag);
        c.gameObject()->transform().setPosition({0.0f, -1000.0f, 0.0f});
        return c;
    }
    float fadeAlpha() const { return fade->getComponent<eng::Image>()->color.a; }
    bool walking(int k) const {
        const eng::GameObject* g = bus->passanger.at(k);
        return g->getComponent<eng::PathMover>()->enabled() && g->getComponent<eng::Animation>()->isPlaying("Walk");
    }
};

}  // namespace bus_test
