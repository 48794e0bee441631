#pragma once
// The fuel stops on top of the bare gameplay world: the station script on
// "Player" with its bar, gauge, refuelling scene, twelve control groups ([9]
// the out-of-money notice, at scale 0) and three models; the pump with its
// bar, minimap, actors and ten groups.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/minigames/Fuelanimation.h"
#include "game/minigames/checkDistance1.h"
#include "support/VehicleEndFixture.h"

namespace fuel_test {

struct FuelStops : levelflow_test::VehicleEnd {
    void setDollars(int n) { w->prefs().setInt("Dollars", n); }
    int dollars() { return w->prefs().getInt("Dollars"); }
    bool frozen() const { return player->getComponent<eng::Rigidbody>()->isKinematic; }
    bool pauseUsable() const { return w->find("PauseBtn")->getComponent<eng::SpriteButton>()->enabled(); }
    bool listenerPaused() { return w->service<eng::Audio>().listenerPaused(); }
    // Runs frames until `done` holds or `limit` seconds have passed; the seconds it took.
    template <class F>
    float until(F done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            w->frame(levelflow_test::kStep);
            t += levelflow_test::kStep;
        }
        return t;
    }
};

struct Station : FuelStops {
    game::Fuelanimation* fa = nullptr;
    eng::GameObject* station = nullptr;

    void build() {
        station = nullptr;
        playerBox();
        fa = player->addComponent<game::Fuelanimation>();
        fa->bar = w->createObject("FuelBar");
        fa->bar->setActive(false);
        fa->fillingbar = clipped("FuelBarFill");
        fa->fuelbar = clipped("Gauge", 0.3f);
        fa->fuelani = w->createObject("Refuelling");
        fa->fuelani->setActive(false);
        fa->controls = objects("fc", 12, true);
        fa->controls[9]->transform().setLocalScale({0, 0, 0});
        fa->cars = objects("model", 3);
        step(levelflow_test::kStep);
    }
    // A station trigger around the vehicle.
    eng::GameObject* enter() {
        if (!station) {
            station = triggerAt("Station", "fuel", player->transform().position());
            station->getComponent<eng::BoxCollider>()->size = {6, 4, 8};
        }
        return station;
    }
    void driveAway() { player->transform().setLocalPosition({0, 0, 60}); }
    void driveBack() { player->transform().setLocalPosition({0, 0, 0}); }
    float barWidth() const { return widthOf(fa->fillingbar); }
    // Fills until the station takes the fill; the seconds it took (limit 10).
    float fill() {
        enter();
        return until([&] { return fa->first; }, 10.0f);
    }
};

struct Pump : FuelStops {
    eng::GameObject* pump = nullptr;
    game::checkDistance1* cd = nullptr;

    void build(bool active = true) {
        pump = w->createObject("Pump");
        pump->transform().setLocalPosition({20, 0, 0});
        pump->setActive(active);
        cd = pump->addComponent<game::checkDistance1>();
        cd->bar = w->createObject("PumpBar");
        cd->bar->setActive(false);
        cd->filling = clipped("PumpFill");
        cd->player = player;
        cd->map = w->createObject("Map");
        cd->fuelfilling = clipped("PumpGauge", 0.2f);
        cd->anim = objects("actor", 2);
        cd->anim[1]->setActive(true);
        cd->controls = objects("pc", 10, true);
        cd->controls[9]->transform().setLocalScale({0, 0, 0});
        player->transform().setLocalPosition({0, 0, 60});
        step(levelflow_test::kStep);
    }
    // The vehicle `d` units from the pump, its yaw `yaw` degrees off the pump's.
    void standAt(float d, float yaw = 0.0f) {
        player->transform().setLocalPosition({20.0f + d, 0, 0});
        player->transform().setLocalEulerAngles({0, yaw, 0});
    }
    float barWidth() const { return widthOf(cd->filling); }
    float park(float limit = 10.0f) {
        standAt(0.5f);
        return until([&] { return cd->reached(); }, limit);
    }
};

}  // namespace fuel_test
