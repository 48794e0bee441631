/*
 * Fills in the hub's references and leaves it in level 2 after one step, ready for a test to call
 * its methods directly. Fixtures built on it run Hub::SetUp first and then attach their own
 * components to the same objects. The small readers turn object states into plain values for the
 * checks. A test that loops over cases calls TearDown and SetUp itself, which points the members
 * at the new world's objects.
 */
#pragma once
// The ship levels' hub on "GamePlay" of the bare gameplay world, with every
// object it switches: four ship control groups, the cannon group and the two
// mode buttons, the ship, the minimap, the cut-scene, the cameras, the boat,
// the health bar, the target ship, two fires, six markers and the fade image.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/packages/hud/Minimap.h"
#include "engine/ui/Graphic.h"
#include "support/VehicleEndFixture.h"
#include "game/vehicles/ship/controlshide.h"

namespace ship_test {

struct Hub : levelflow_test::VehicleEnd {
    game::controlshide* hub = nullptr;
    eng::GameObject* ship = nullptr;
    eng::GameObject* boat = nullptr;
    eng::GameObject* fade = nullptr;
    eng::Minimap* minimap = nullptr;

    void SetUp() override {
        VehicleEnd::SetUp();
        // GamePlay comes from VehicleEnd::SetUp, so that has to run first.
        hub = w->find("GamePlay")->addComponent<game::controlshide>();
        hub->controls = groups(4);
        hub->toopcontrols = w->createObject("CannonGroup");
        hub->shipbtn = w->createObject("ShipBtn");
        hub->topobtn = w->createObject("CannonBtn");
        ship = w->createObject("Ship");
        // Without gravity the ship does not fall while a test steps through seconds of game time.
        ship->addComponent<eng::Rigidbody>()->useGravity = false;
        hub->ship = ship;
        eng::GameObject* map = w->createObject("Minimap");
        minimap = map->addComponent<eng::Minimap>();
        hub->map = map;
        hub->ani = w->createObject("CutScene", nullptr, false);
        hub->came = w->createObject("FadeCamera");
        boat = w->createObject("BoatShip", nullptr, false);
        hub->boatship = boat;
        hub->cam1 = w->createObject("Cam1", nullptr, false);
        hub->cam2 = w->createObject("Cam2");
        hub->playerbar = w->createObject("PlayerBar");
        hub->ships.push_back(w->createObject("TargetShip"));
        for (int k = 0; k < 2; ++k) hub->fies.push_back(w->createObject("Fire" + std::to_string(k), nullptr, false));
        for (int k = 0; k < 6; ++k) hub->arr.push_back(w->createObject("Marker" + std::to_string(k), nullptr, false));
        hub->arr.at(0)->setActive(true);
        // Starts hidden, so the icon turning visible after shipcontrols is the hub's doing.
        hub->arr.at(0)->addComponent<eng::MinimapIcon>()->visible = false;
        eng::GameObject* me = w->createObject("PlayerMarker");
        me->addComponent<eng::MinimapIcon>();
        hub->playerarr.push_back(me);
        fade = w->createObject("Fade", nullptr, false);
        fade->addComponent<eng::Image>()->color = {0, 0, 0, 0};
        hub->fadeImg = fade;
        // In level 2 a fire leads on to the fade and the boat; a test for another level sets its
        // own number before calling the hub.
        gm().i_CurrentLevel = 2;
        step(levelflow_test::kStep);
    }

    eng::GameObject* obj(const char* name) const { return w->findIncludingInactive(name); }
    bool on(const char* name) const { return obj(name)->activeSelf(); }
    // Reads the object's own switch, whatever the state of its parents, and needs a filled
    // reference.
    bool on(const eng::Ref<eng::GameObject>& g) const { return g->activeSelf(); }
    bool frozen() const { return ship->getComponent<eng::Rigidbody>()->isKinematic; }
    bool listenerPaused() const { return w->service<eng::Audio>().listenerPaused(); }
    float alpha() const { return fade->getComponent<eng::Image>()->color.a; }
    bool iconVisible(const eng::Ref<eng::GameObject>& g) const { return g->getComponent<eng::MinimapIcon>()->visible; }
    // Counts whole-line matches, so a test can tell that a sequence ran once and not twice.
    int logged(const std::string& line) const {
        int n = 0;
        for (const auto& l : w->log().lines()) n += l.text == line ? 1 : 0;
        return n;
    }
};

}  // namespace ship_test
