#pragma once
// The bus route in a bare gameplay world: Parkingnew on a bus with a rigid body
// and a collider, its bar and fill, the fade image, fifteen control groups
// ([7] with a minimap), 27 walkers, eleven drops ([2] with a sprite, [6] a
// gauge, [10] a car camera), 22 cameras and 38 stops, all but the groups off.
#include <vector>

#include "engine/packages/hud/Minimap.h"
#include "engine/packages/vehicles/CarCamera.h"
#include "engine/ui/Graphic.h"
#include "game/missions/busroute/Parkingnew.h"
#include "support/VehicleEndFixture.h"

namespace parking_test {

using levelflow_test::kStep;

struct Route {
    game::Parkingnew* bus = nullptr;
    eng::GameObject* body = nullptr;

    // Parkingnew of `level` at `count` onto `onto` (which gets a collider, and a body if it lacks one).
    void build(levelflow_test::VehicleEnd& f, eng::GameObject* onto, int level, int count = 1) {
        eng::World& w = *f.w;
        f.gm().i_CurrentLevel = level;
        f.gm().count = count;
        body = onto;
        if (!onto->getComponent<eng::Rigidbody>()) onto->addComponent<eng::Rigidbody>()->useGravity = false;
        if (!onto->getComponent<eng::BoxCollider>()) onto->addComponent<eng::BoxCollider>()->size = {2.0f, 1.5f, 4.5f};
        bus = onto->addComponent<game::Parkingnew>();
        bus->bar = w.createObject("ParkBar");
        bus->bar->setActive(false);
        bus->fillingbar = f.clipped("ParkFill");
        eng::GameObject* fade = w.createObject("Fade");
        fade->addComponent<eng::Image>()->color = {0, 0, 0, 0};
        fade->setActive(false);
        bus->fadeImg = fade;
        bus->control = f.objects("ctl", 15, true);
        bus->control[7]->addComponent<eng::Minimap>();
        for (int k : {11, 13, 14}) bus->control[k]->setActive(false);
        bus->control[11]->transform().setLocalScale({0, 0, 0});
        bus->passanger = f.walkers("p", 27);
        bus->drops = f.objects("d", 11);
        bus->drops[2]->addComponent<eng::Sprite>();
        bus->drops[2]->transform().setLocalScale({0, 0, 0});
        bus->drops[6]->addComponent<eng::ClippedSprite>()->clipRect = {0, 0, 0.1f, 1};
        bus->drops[10]->addComponent<eng::CarCamera>();
        bus->cam = f.objects("cam", 22);
        bus->stops = f.objects("s", 38);
    }

    bool frozen() const { return body->getComponent<eng::Rigidbody>()->isKinematic; }
    float fadeAlpha() const { return bus->fadeImg->getComponent<eng::Image>()->color.a; }
    bool controlsShown() const {
        for (int k : {0, 1, 5, 6})
            if (levelflow_test::VehicleEnd::scaleOf(bus->control[k]) != 1.0f) return false;
        return bus->control[7]->activeSelf() && bus->control[10]->activeSelf();
    }
    bool controlsHidden() const {
        for (int k : {0, 1, 2, 3, 4, 5, 6})
            if (levelflow_test::VehicleEnd::scaleOf(bus->control[k]) != 0.0f) return false;
        return !bus->control[7]->activeSelf() && !bus->control[10]->activeSelf();
    }
};

// A Parkingnew on "Player".
struct ParkingWorld : levelflow_test::VehicleEnd, Route {
    void build(int level, int count = 1) {
        Route::build(*this, player, level, count);
        step(kStep);
    }
    // A "Parking" trigger around the bus.
    eng::GameObject* parkingStop(const std::string& name = "Stop") {
        eng::GameObject* s = triggerAt(name, "Parking", body->transform().position());
        s->getComponent<eng::BoxCollider>()->size = {6, 4, 8};
        return s;
    }
    // Parks at a stop until it is reached; false if it never is.
    bool park() {
        parkingStop();
        for (int n = 0; n < 400 && !bus->first; ++n) w->frame(kStep);
        return bus->first;
    }
    // Steps until `pred` holds (at most `limit` seconds); the seconds it took, or -1.
    template <class P>
    float until(P pred, float limit = 30.0f) {
        float t = 0.0f;
        while (!pred()) {
            if (t > limit) return -1.0f;
            w->frame(kStep);
            t += kStep;
        }
        return t;
    }
    // The alphas the fade image takes, in order, until it is switched off again.
    std::vector<float> fadeAlphas(float limit = 10.0f) {
        std::vector<float> seen;
        float last = fadeAlpha();
        bool began = false;
        for (float t = 0.0f; t < limit; t += kStep) {
            w->frame(kStep);
            const bool on = bus->fadeImg->activeSelf();
            began = began || on;
            if (fadeAlpha() != last) seen.push_back(last = fadeAlpha());
            if (began && !on) break;
        }
        return seen;
    }
};

}  // namespace parking_test
