/*
 * Runs aiming, firing and zoom in one update, in that order, so a shot leaves along the aim of the
 * same frame. The pointer is turned into the world point mousePosition, the weapon faces it, and
 * fire copies the weapon's rotation to the shot and the smoke. Without a main camera the last
 * mousePosition stays in use and the zoom is skipped.
 */
#include "game/combat/ShootFromMouse1.h"

#include <algorithm>

#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/CombatTables.h"

namespace game {

void ShootFromMouse1::update() {
    eng::Camera* cam = eng::Camera::main(world());
    const eng::Input& input = world().service<eng::Input>();
    const float dt = time().deltaTime();
    if (cam) {
        // The pointer's height on the screen is replaced by a point below it,
        // one unit further down than the camera stands high.
        eng::Vec3 screen = input.mousePosition();
        // A camera 9 units up gives a screen y of -10, whatever the pointer's real height is; only
        // the other coordinates come from the mouse.
        screen.y = -(cam->transform()->position().y + 1.0f);
        mousePosition = cam->screenToWorldPoint(screen);
    }
    if (!lockControls) {
        if (weapon) weapon->transform().lookAt(mousePosition);
        // One shot per press.
        if (input.getMouseButtonDown(0)) fire();
    } else if (weapon) {
        eng::Transform& t = weapon->transform();
        // Each frame closes the share dt of the remaining angle, 2 percent at a dt of 0.02, so the
        // weapon slows as it nears rest; the clamp keeps a long frame from overshooting.
        t.setLocalRotation(glm::slerp(t.localRotation(), eng::Quat(1, 0, 0, 0), std::clamp(dt, 0.0f, 1.0f)));
    }
    if (cam) {
        const float goal = input.getMouseButton(1) ? combat::kZoomFov : combat::kRestFov;
        // With k at 0.25 a gap of 40 degrees shrinks to 30; above 1 the view would pass its goal.
        const float k = std::clamp(combat::kZoomRate * dt, 0.0f, 1.0f);
        cam->fieldOfView += (goal - cam->fieldOfView) * k;
    }
}

void ShootFromMouse1::fire() {
    if (!spawnProjectilePosition) return;
    const eng::Vec3 muzzle = spawnProjectilePosition->position();
    const eng::Quat aim = weapon ? weapon->transform().localRotation() : eng::Quat(1, 0, 0, 0);
    if (projectile) {
        if (eng::GameObject* shot = world().instantiate(*projectile, muzzle, aim)) {
            if (auto* rb = shot->getComponent<eng::Rigidbody>()) rb->addRelativeForce({0.0f, 0.0f, projectileVelocity});
            world().destroy(shot, projectileLife);
        }
    }
    // The smoke is left to burn out in the scene.
    if (smokeParticles) world().instantiate(*smokeParticles, muzzle, aim);
    if (auto* source = gameObject()->getComponent<eng::AudioSource>()) source->playOneShot(shotSound);
}

ENG_COMPONENT(ShootFromMouse1, eng::Behaviour) {
    c.field("mousePosition", &ShootFromMouse1::mousePosition);
    c.field("projectile", &ShootFromMouse1::projectile);
    c.field("weapon", &ShootFromMouse1::weapon);
    c.field("spawnProjectilePosition", &ShootFromMouse1::spawnProjectilePosition);
    c.field("projectileVelocity", &ShootFromMouse1::projectileVelocity);
    c.field("projectileLife", &ShootFromMouse1::projectileLife);
    c.field("smokeParticles", &ShootFromMouse1::smokeParticles);
    c.field("shotSound", &ShootFromMouse1::shotSound);
    c.field("lockControls", &ShootFromMouse1::lockControls);
}

}  // namespace game
