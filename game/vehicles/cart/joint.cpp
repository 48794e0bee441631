/*
 * Offers a hitch button while the bike is at the hitch spot and carries out the hitching when it
 * is pressed. The trigger callbacks show or hide the button and keep the shared point in
 * GameManager in step with it; joing then poses the bike, calls the switch-off and swaps the
 * carts.
 */
#include "game/vehicles/cart/joint.h"

#include "engine/core/Register.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// Where the bike stands hitched, in its parent's space.
constexpr eng::Vec3 kHitchedPosition{1287.567f, 703.8f, -385.447f};
constexpr eng::Vec3 kHitchedAngles{0.0f, 178.8f, 0.0f};
constexpr int kAtHitch = 2;
}  // namespace

void joint::onTriggerEnter(eng::Collider& other) {
    // Spelt with a capital here, while jointed checks for "joint".
    if (!other.gameObject()->compareTag("Joint")) return;
    setActive(jointbtn, true);
    GameManager::Instance().point = kAtHitch;
}

void joint::onTriggerExit(eng::Collider&) {
    GameManager::Instance().point = 0;
    setActive(jointbtn, false);
}

void joint::joing() {
    GameManager::Instance().point = kAtHitch;
    setActive(jointbtn, false);
    if (quadbike) {
        eng::Transform& t = quadbike->transform();
        // Both values are local, so the pose holds only under the parent they were measured in.
        t.setLocalPosition(kHitchedPosition);
        t.setLocalEulerAngles(kHitchedAngles);
    }
    // The switch-off and the win belong to the controls of "GamePlay".
    if (eng::GameObject* g = world().find("GamePlay"))
        if (eng::Component* off = g->getComponent("controloff")) off->call("off");
    // The carts are swapped even when "GamePlay" or its controloff component is not found.
    setActive(cart, false);
    setActive(cart1, true);
}

ENG_COMPONENT(joint, eng::Behaviour) {
    c.field("jointbtn", &joint::jointbtn);
    c.field("cart", &joint::cart);
    c.field("cart1", &joint::cart1);
    c.field("quadbike", &joint::quadbike);
    c.op("joing", &joint::joing);
}

}  // namespace game
