#pragma once
// Builders for the truck and forklift stages and for pickup and delivery, on
// the bare gameplay world of VehicleEndFixture.h: the stage script on
// "Player" with its controls, stops, charts and cameras, and the pickup
// trigger under the vehicle's body with both array sets.
#include <string>

#include "engine/packages/hud/Minimap.h"
#include "engine/ui/Graphic.h"
#include "game/missions/delivery/pickitem.h"
#include "game/missions/stages/GameWin.h"
#include "support/VehicleEndFixture.h"

namespace missions_test {

using levelflow_test::kStep;

// Builders shared by both fixtures.
struct MissionWorld : levelflow_test::VehicleEnd {
    // The full-screen fade image, off.
    eng::GameObject* fadeImage() {
        eng::GameObject* g = w->createObject("FadeImg");
        g->addComponent<eng::Image>()->color.a = 0.0f;
        g->setActive(false);
        return g;
    }
    // An object with a looping sound, not playing.
    eng::GameObject* sounding(const std::string& name, bool active = true) {
        eng::GameObject* g = w->createObject(name);
        auto* s = g->addComponent<eng::AudioSource>();
        s->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{name, 5.0f, {}});
        s->playOnAwake = false;
        g->setActive(active);
        return g;
    }
    // A trigger with a name and tag, far from everything else.
    eng::Collider& faraway(const std::string& name, const char* tag) {
        eng::Collider& c = thing(name.c_str(), tag);
        c.isTrigger = true;
        c.gameObject()->transform().setPosition({5000, 5000, 5000});
        return c;
    }
    static bool playing(const eng::Ref<eng::GameObject>& g) { return g->getComponent<eng::AudioSource>()->isPlaying(); }
    bool listenerPaused() { return w->service<eng::Audio>().listenerPaused(); }
    eng::Rigidbody& body() { return *player->getComponent<eng::Rigidbody>(); }
    // Steps frame by frame until the object is inactive (at most `limit` seconds); the seconds taken.
    float stepUntilOff(const eng::Ref<eng::GameObject>& g, float limit = 5.0f) {
        float t = 0.0f;
        while (g->activeSelf() && t < limit) {
            w->frame(kStep);
            t += kStep;
        }
        return t;
    }
};

// The vehicle "Player" with `GameWin`: controls c0..c9 (shown), stops s0..s27,
// charts chart0..chart7 and cameras cam0..cam4 (off), anima0 (on), the map,
// the countdown sound, the man, the car camera under the vehicle and the lift
// panel. chart0 and chart7 carry minimap icons; "Model_Truck" has a body.
struct TruckStages : MissionWorld {
    game::GameWin* win = nullptr;
    eng::RefList<eng::GameObject> controls, stops, chart, camers;
    eng::GameObject* truck = nullptr;

    void build(int level, int count = 1) {
        gm().i_CurrentLevel = level;
        gm().count = count;
        controls = groups(10);
        stops = objects("s", 28);
        chart = objects("chart", 8);
        camers = objects("cam", 5);
        for (int k : {0, 7}) chart.at(k)->addComponent<eng::MinimapIcon>();
        truck = w->createObject("Model_Truck");
        truck->addComponent<eng::Rigidbody>()->useGravity = false;
        win = player->addComponent<game::GameWin>();
        win->controls = controls;
        win->stops = stops;
        win->chart = chart;
        win->camers = camers;
        win->anima = objects("anima", 1, true);
        win->map = w->createObject("Map");
        win->timer = sounding("Timer");
        win->man = objects("man", 1).at(0);
        win->carcamer = w->createObject("CarCam", player);
        win->liftcontrol = objects("LiftPanel", 1).at(0);
        win->fadeImg = fadeImage();
        auto* cheer = stops.at(0)->addComponent<eng::AudioSource>();
        cheer->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"cheer", 2.0f, {}});
        cheer->playOnAwake = false;
    }
    // The vehicle enters a trigger of that name and tag (the call alone: the
    // trigger stands far off, out of the physics step's reach).
    void enter(const std::string& name, const char* tag = "MissionCollider") {
        eng::Collider& c = faraway(name, tag);
        win->onTriggerEnter(c);
    }
    bool fading() const { return win->fadeImg->activeSelf(); }
    // Runs the stage fade that has started to its end; the seconds it took.
    float finishFade() { return stepUntilOff(win->fadeImg); }
    bool stopped() { return body().isKinematic; }
};

// The pickup trigger "PickupTrigger" (with `pickitem`) under the body of
// "Player". Items i0.. (on), carried objects k0.., zones z0.. and delivered
// objects d0.. (off) fill both array sets, the second set with names ending
// in "b"; controls pc0..pc13 are shown.
struct Delivery : MissionWorld {
    game::pickitem* pick = nullptr;
    eng::GameObject* trigger = nullptr;

    void build(int level) {
        gm().i_CurrentLevel = level;
        gm().count = 1;
        trigger = w->createObject("PickupTrigger", player);
        auto* box = trigger->addComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {3.0f, 2.0f, 5.0f};
        pick = trigger->addComponent<game::pickitem>();
        pick->obj = objects("i", 24, true);
        pick->obj1 = objects("k", 15);
        pick->stops = objects("z", 24);
        pick->activ = objects("d", 21);
        pick->obj11 = objects("ib", 14, true);
        pick->obj12 = objects("kb", 10);
        pick->stops1 = objects("zb", 17);
        pick->activ1 = objects("db", 14);
        pick->controls = objects("pc", 14, true);
        pick->fadeImg = fadeImage();
    }
    // One stay call with an object of that name and tag (standing far off, so
    // the physics step adds no stays of its own).
    void touch(const std::string& name, const char* tag) {
        eng::Collider& c = faraway(name, tag);
        pick->onTriggerStay(c);
    }
    static bool on(const eng::Ref<eng::GameObject>& g) { return g->activeSelf(); }
};

}  // namespace missions_test
