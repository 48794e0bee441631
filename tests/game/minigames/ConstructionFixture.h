#pragma once
// The construction machines on top of the bare gameplay world: the digging
// bucket with its soil, markers and dust, the dump truck's unloading with its
// bed, load, pile, fade image and the next vehicle.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Graphic.h"
#include "game/minigames/damperdust.h"
#include "game/minigames/digobj.h"
#include "support/VehicleEndFixture.h"

namespace construction_test {

struct Construction : levelflow_test::VehicleEnd {
    bool logged(const std::string& line) const { return w->log().contains(line); }
    bool listenerPaused() { return w->service<eng::Audio>().listenerPaused(); }
    static bool on(const eng::Ref<eng::GameObject>& g) { return g->activeSelf(); }
    static eng::ParticleSystem* particlesOf(const eng::Ref<eng::GameObject>& g) {
        return g->getComponent<eng::ParticleSystem>();
    }
    eng::GameObject* particleObject(const std::string& name, bool active = true) {
        eng::GameObject* g = w->createObject(name);
        g->setActive(false);
        g->addComponent<eng::ParticleSystem>()->playOnAwake = false;
        g->setActive(active);
        return g;
    }
};

// The bucket with its fields filled: `obje` 8, `stops` 6 (marker 0 shown),
// `controls` 2, and the dust. Dig spots and the truck bed are colliders the
// bucket is told it stays in.
struct Digging : Construction {
    eng::GameObject* bucket = nullptr;
    game::digobj* dig = nullptr;

    void SetUp() override {
        Construction::SetUp();
        bucket = w->createObject("Bucket");
        dig = bucket->addComponent<game::digobj>();
        dig->obje = objects("Soil", 8);
        dig->obje[3]->setActive(false);
        dig->obje[3]->transform().setLocalScale({0.001f, 0.0005f, 0.001f});
        dig->stops = objects("Marker", 6);
        dig->stops[0]->setActive(true);
        dig->controls = groups(2);
        dig->part = particleObject("Dust");
        gm().i_CurrentLevel = 2;
    }

    eng::Collider& spot(const std::string& name, const char* tag = "Dig") {
        eng::Collider& c = thing(name.c_str(), tag);
        c.isTrigger = true;
        return c;
    }
    eng::Collider& spotNumber(int k) { return spot(std::to_string(10 + k) + "complete"); }
    eng::Collider& bed() { return spot("TruckBed", "Enter"); }

    // The bucket lowered into spot k and held there for a few physics steps.
    void digAt(int k) {
        gm().down = true;
        eng::Collider& c = spotNumber(k);
        for (int n = 0; n < 3; ++n) dig->onTriggerStay(c);
        gm().down = false;
        step(1.6f);
    }
    // Raised over the truck bed, held there.
    void dump() {
        gm().up = true;
        eng::Collider& c = bed();
        for (int n = 0; n < 3; ++n) dig->onTriggerStay(c);
        step(2.1f);  // the dump after 1.5 s, the load's growth over 0.5 s
    }
    float loadHeight() const { return dig->obje[3]->transform().localScale().y; }
};

// The dump truck's unloading with everything the hand-over switches.
struct Dumping : Construction {
    eng::GameObject* stage = nullptr;
    game::damperdust* dd = nullptr;
    eng::GameObject* nextCar = nullptr;

    void SetUp() override {
        Construction::SetUp();
        eng::GameObject* yard = w->createObject("Yard");
        stage = w->createObject("TruckStage", yard);
        stage->transform().setLocalPosition({4, 0, 9});
        dd = stage->addComponent<game::damperdust>();
        dd->controls = groups(14);
        dd->controls[9]->transform().setLocalScale({1, 0, 1});
        dd->controls[9]->setActive(false);
        for (int k : {8, 10, 11, 12, 13}) dd->controls[k]->setActive(false);
        for (int k : {4, 5, 6, 7, 12}) dd->controls[k]->transform().setLocalScale({0, 0, 0});
        eng::GameObject* fade = w->createObject("Fade");
        fade->addComponent<eng::Image>()->color = {0, 0, 0, 0};
        fade->setActive(false);
        dd->fadeImg = fade;
        nextCar = w->createObject("NextCar");
        nextCar->addComponent<eng::Rigidbody>()->isKinematic = true;
        nextCar->setActive(false);
        dd->car = nextCar;
        dd->cam = off("NextCam");
        eng::GameObject* map = off("Map");
        map->addComponent<eng::Minimap>();
        dd->map = map;
        dd->stop = off("Stop");
        dd->stop1 = off("Stop1");
        dd->dus = w->createObject("Dus");
        dd->su1 = off("Su1");
        dd->particles = particleObject("Cloud", false);
    }
    eng::GameObject* off(const std::string& name) {
        eng::GameObject* g = w->createObject(name);
        g->setActive(false);
        return g;
    }
    float fadeAlpha() const { return dd->fadeImg->getComponent<eng::Image>()->color.a; }
    // The bed turns 75 then 60 degrees at 15 a second: 9 s.
    static constexpr float kTipSeconds = 75.0f / 15.0f + 60.0f / 15.0f;
};

}  // namespace construction_test
