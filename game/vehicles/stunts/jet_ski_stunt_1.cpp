/*
 * Runs a jet-ski ramp as a chain of stages. The jet ski's entry shows the ramp camera, sets
 * b_coll_on and schedules ROTX(), which opens the floor tiles and starts the roll. From then on
 * update() watches the ski's height: below 30 it moves the dome and sets b_coll_on2, and back
 * above 30 it closes the tiles and schedules the end of the camera.
 */
#include "game/vehicles/stunts/jet_ski_stunt_1.h"

#include <string>

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenService.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/vehicles/stunts/StuntHelpers.h"
#include "game/vehicles/stunts/StuntTables.h"

namespace game {

namespace {
constexpr float kFloorHeight = 30.0f;
constexpr float kRollDelay = 0.003f;
constexpr int kTiles = 4;
}  // namespace

void jet_ski_stunt_1::awake() {
    b_coll_on = false;
    b_coll_on2 = false;
    if (eng::GameObject* g = world().find("JETSKI")) jetski = g;
}

eng::GameObject* jet_ski_stunt_1::jetSki() {
    if (!jetski)
        if (eng::GameObject* g = world().find("JETSKI")) jetski = g;
    return jetski.get();
}

void jet_ski_stunt_1::setRampCamera(bool on) {
    eng::GameObject* rig = world().find("0A");
    // The rig is looked up again on each call, and a missing rig or camera makes the call do
    // nothing.
    if (eng::GameObject* cam = rig ? rig->childByName("CameraX") : nullptr) cam->setActive(on);
}

void jet_ski_stunt_1::setTilesOpen(bool open) {
    for (int k = 1; k <= kTiles; ++k) {
        eng::GameObject* tile = world().find("Tile" + std::to_string(k));
        // A trigger box lets bodies through, so open tiles let the ski fall past them; false makes
        // them solid again.
        if (auto* box = tile ? tile->getComponent<eng::BoxCollider>() : nullptr) box->isTrigger = open;
    }
}

void jet_ski_stunt_1::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject()->compareTag("JET")) return;
    setRampCamera(true);
    b_coll_on = true;
    invoke("ROTX", kRollDelay);
}

void jet_ski_stunt_1::ROTX() {
    setTilesOpen(true);
    if (eng::GameObject* ski = jetSki())
        eng::rotateTo(*ski, {{"x", 43}, {"time", 1.5f}, {"easetype", eng::EaseType::linear}, {"islocal", true}});
}

void jet_ski_stunt_1::update() {
    eng::GameObject* ski = jetSki();
    if (!ski) return;
    const eng::Vec3 at = ski->transform().position();
    // Each flag is cleared as its crossing is handled, so one crossing acts once: for heights 32,
    // 29, 28, 31 the dome moves at 29 and the tiles close at 31.
    if (b_coll_on && at.y < kFloorHeight) {
        b_coll_on = false;
        if (eng::GameObject* dome = world().find("Dome")) {
            eng::Transform& d = dome->transform();
            // The dome takes the ski's x and z but keeps its own height.
            d.setPosition({at.x, d.position().y, at.z});
        }
        b_coll_on2 = true;
    } else if (b_coll_on2 && at.y > kFloorHeight) {
        b_coll_on2 = false;
        setTilesOpen(false);
        invoke("cam_fo0", 1.0f);
    }
}

void jet_ski_stunt_1::onTriggerExit(eng::Collider&) { invoke("RESUME_TIME", stunts::kResumeDelay); }

void jet_ski_stunt_1::RESUME_TIME() { stunts::resumeTime(world()); }

void jet_ski_stunt_1::cam_fo0() { setRampCamera(false); }

ENG_COMPONENT(jet_ski_stunt_1, eng::Behaviour) {
    c.field("jetski", &jet_ski_stunt_1::jetski);
    c.op("ROTX", &jet_ski_stunt_1::ROTX);
    c.op("RESUME_TIME", &jet_ski_stunt_1::RESUME_TIME);
    c.op("cam_fo0", &jet_ski_stunt_1::cam_fo0);
}

}  // namespace game
