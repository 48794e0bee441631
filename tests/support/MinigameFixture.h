#pragma once
// Scene data of the mini-games on top of the bare gameplay world: the point
// vehicle with its triggers and cargo, and the flat cash area (its camera
// tagged "MainCamera" looking along z at world z -191.4) with the banknote and
// the payment counter. Other mini-game tests add their builders here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/effects/scale.h"
#include "game/minigames/Drag.h"
#include "game/minigames/Drag1.h"
#include "game/minigames/Drag2.h"
#include "game/minigames/FlatDrag.h"
#include "game/minigames/levelcompl.h"
#include "game/minigames/recipt.h"
#include "support/VehicleEndFixture.h"

namespace minigames_test {

using levelflow_test::kStep;

struct Minigame : levelflow_test::VehicleEnd {
    void frame() { w->frame(kStep); }
    bool logged(const std::string& line) const {
        for (const eng::LogLine& l : w->log().lines())
            if (l.text == line) return true;
        return false;
    }
    int loggedCount(const std::string& line) const {
        int n = 0;
        for (const eng::LogLine& l : w->log().lines()) n += l.text == line;
        return n;
    }
    static eng::Vec3 local(const eng::Ref<eng::GameObject>& g) { return g->transform().localPosition(); }
    static eng::Vec3 world(const eng::Ref<eng::GameObject>& g) { return g->transform().position(); }
    static eng::Vec3 size(const eng::Ref<eng::GameObject>& g) { return g->transform().localScale(); }
    static bool active(const eng::Ref<eng::GameObject>& g) { return g && g->activeSelf(); }

    // ---- Point levels ----

    // `levelcompl` on "Player" with a box collider; `control` slots 0-6 are
    // plain objects ("ctl0".."ctl6"), slot 6 switched off.
    game::levelcompl& pointVehicle() {
        playerBox();
        auto* lc = player->addComponent<game::levelcompl>();
        lc->control = objects("ctl", 7, true);
        lc->control[6]->setActive(false);
        return *lc;
    }
    // A trigger over the vehicle with `tag`: met at the next physics step.
    eng::GameObject* triggerOnVehicle(const std::string& name, const char* tag) {
        eng::GameObject* t = triggerAt(name, tag, player->transform().position());
        t->getComponent<eng::BoxCollider>()->size = {4, 4, 6};
        return t;
    }

    // A cargo: the dragged object "<name>" (box collider, audio source, `Drag2`),
    // its card "<name>Card" at `cardAt`, `controls` "<name>c0".."c14" (1 on, the
    // rest off; 7 is "Player", kinematic as the arrival leaves it), `honey` with
    // a disabled `scale` pulse, and `obj` with one switched-off entry.
    game::Drag2& cargo(const std::string& name, eng::Vec3 cardAt = {-350, 0.9f, -66}) {
        eng::GameObject* g = w->createObject(name);
        g->addComponent<eng::BoxCollider>();
        auto* sound = g->addComponent<eng::AudioSource>();
        sound->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"drag", 0.5f, {}});
        sound->playOnAwake = false;
        auto* d = g->addComponent<game::Drag2>();
        d->card = w->createObject(name + "Card");
        d->card->transform().setLocalPosition(cardAt);
        d->controls = objects(name + "c", 15);
        d->controls[1]->setActive(true);
        d->controls.set(7, player);
        eng::GameObject* honey = w->createObject(name + "Honey");
        honey->addComponent<game::scale>()->setEnabled(false);
        d->honey = honey;
        d->obj = objects(name + "obj", 1);
        return *d;
    }
    // A finger down on the object and held: drag frames from the next frame on.
    void pressOn(eng::GameObject& g) { w->service<eng::Pointers>().press(&g); }
    void lift() { w->service<eng::Pointers>().release(); }

    // ---- The flat cash area ----

    static constexpr eng::Vec3 kAreaCentre{312.5f, -99.75f, game::kDragPlaneZ};

    // The orthographic camera tagged "MainCamera", 10 units in front of the
    // area, looking along +z; 4 units of world per screen height.
    eng::Camera& areaCamera() {
        eng::GameObject* g = w->createObject("AreaCamera");
        g->setTag("MainCamera");
        g->transform().setPosition(kAreaCentre - eng::Vec3{0, 0, 10});
        auto* cam = g->addComponent<eng::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 2.0f;
        w->service<eng::Pointers>();  // the mouse works colliders only once pointers are read
        return *cam;
    }
    // A flat thing in the area with a dynamic body without gravity (so that its
    // contacts are reported), held still against contacts (only the drag moves
    // it), and a thin box collider.
    eng::GameObject* flatThing(const std::string& name, const char* tag, eng::Vec3 at) {
        eng::GameObject* g = w->createObject(name);
        g->setTag(tag);
        g->transform().setPosition(at);
        auto* body = g->addComponent<eng::Rigidbody>();
        body->useGravity = false;
        body->constraints = eng::RigidbodyConstraints::FreezeAll;
        g->addComponent<eng::BoxCollider>()->size = {0.4f, 0.2f, 0.05f};
        return g;
    }
    // The banknote tagged "cashpay" with `Drag1`, its picture a child.
    game::Drag1& banknote(eng::Vec3 at = {310.0f, -101.0f, game::kDragPlaneZ}) {
        eng::GameObject* g = flatThing("Banknote", "cashpay", at);
        auto* d = g->addComponent<game::Drag1>();
        d->card = w->createObject("BanknotePicture", g);
        return *d;
    }
    // The payment counter with `recipt`: a solid box at `at`, just behind the
    // banknote's plane so that a press on a note lying on it takes the note; its pictures
    // "img0".."img5" (off), the hand, indicator, effect (particles and sound),
    // clock sound and amount text.
    game::recipt& counter(eng::Vec3 at = {314.0f, -99.0f, game::kDragPlaneZ + 0.1f}) {
        eng::GameObject* g = w->createObject("Counter");
        g->transform().setPosition(at);
        g->addComponent<eng::BoxCollider>()->size = {0.6f, 0.6f, 0.2f};
        auto* r = g->addComponent<game::recipt>();
        r->amountimg = objects("img", 6);
        r->cashhand = w->createObject("CashHand");
        r->indicate = w->createObject("Indicate");
        r->timesound = w->createObject("TimeSound");
        eng::GameObject* part = w->createObject("PayEffect");
        part->addComponent<eng::ParticleSystem>();
        auto* s = part->addComponent<eng::AudioSource>();
        s->clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"pay", 0.5f, {}});
        s->playOnAwake = false;
        r->part = part;
        r->cashamount = w->createObject("CashAmount")->addComponent<eng::TextMesh>();
        return *r;
    }
    // The mouse at a world point of the area, as the area camera shows it.
    void mouseAt(eng::Vec3 p) {
        const eng::Vec3 s = eng::Camera::main(*w)->worldToScreenPoint(p);
        w->service<eng::Input>().moveMouse({s.x, s.y});
    }
    // The primary button pressed at `from`, moved to `to` over `seconds`, held there one frame, released.
    void mouseDrag(eng::Vec3 from, eng::Vec3 to, float seconds = 0.25f) {
        eng::Input& in = w->service<eng::Input>();
        mouseAt(from);
        in.pressMouse(0);
        frame();
        const int n = std::max(1, static_cast<int>(seconds / kStep));
        for (int k = 1; k <= n; ++k) {
            mouseAt(from + (to - from) * (static_cast<float>(k) / static_cast<float>(n)));
            frame();
        }
        in.releaseMouse(0);
        frame();
    }
};

}  // namespace minigames_test
