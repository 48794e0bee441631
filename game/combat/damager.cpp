/*
 * Keeps a health value for the object it sits on and mirrors it in a clipped bar. Tagged
 * collisions and triggers lower the value; once it is empty they hide the controls, set gameover
 * and schedule wait, which leads to the level's failure. Triggers also leave the flags fir and
 * jump for the next update, which consumes them: the first shows the fire, the second starts a
 * move of the line objects that wait1 finishes.
 */
#include "game/combat/damager.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/combat/CombatHelpers.h"
#include "game/combat/CombatTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

int level() { return GameManager::Instance().i_CurrentLevel; }

// The tween is given a speed instead of a duration, so its time depends on the distance; a delay
// of 0 leaves the argument out.
void moveLocalY(const eng::Ref<eng::GameObject>& g, float y, float speed, float delay) {
    if (!g) return;
    eng::TweenArgs args{{"y", y}, {"islocal", true}, {"speed", speed}, {"easeType", eng::EaseType::linear}};
    if (delay > 0.0f) args.set("delay", delay);
    eng::moveTo(*g, args);
}

}  // namespace

// Overwrites whatever was set through the registered barprogress field, so play begins with a full
// value.
void damager::start() {
    fir = false;
    jump = false;
    barprogress = 1.0f;
}

void damager::hit() {
    barprogress -= combat::kBumpDamage;
    combat::setBarClip(bar, barprogress);
}

void damager::setAngularVelocity(float x, float y, float z) {
    if (auto* rb = gameObject()->getComponent<eng::Rigidbody>()) rb->setAngularVelocity({x, y, z});
}

void damager::onCollisionEnter(const eng::Collision& c) {
    const eng::GameObject* other = c.gameObject;
    if (!other) return;
    if (other->compareTag("force")) hit();
    if (other->compareTag("Head")) hit();
    if (other->compareTag("down")) {
        setAngularVelocity(2, 2, 0);
        hit();
    }
    // The value can drop below 0, so the test is not for equality; it also runs after contacts
    // that cost nothing.
    if (barprogress <= 0.0f) {
        hidecontrols();
        GameManager::Instance().gameover = true;
        invoke("wait", combat::kBumpEndDelay);
    }
}

void damager::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag("jump")) {
        log().info("ok");
        jump = true;
        if (auto* rb = gameObject()->getComponent<eng::Rigidbody>()) {
            rb->addForce(transform()->up() * combat::kJumpForce);
            rb->setAngularVelocity({5, 5, 5});
        }
    }
    if (other.compareTag("up")) {
        setAngularVelocity(1, 1, 1);
        hit();
    }
    if (barprogress <= 0.0f) {
        log().info("ok");
        setActive(man, false);
        fir = true;
        hidecontrols();
        GameManager::Instance().gameover = true;
        invoke("wait", combat::kTriggerEndDelay);
    }
}

void damager::hidecontrols() {
    setActive(bar1, false);
    hudOff(world());
    setGroupScale(controls, {0, 1, 2, 3}, 0.0f);
}

void damager::update() {
    if (fir) {
        setActive(fire, true);
        fir = false;
    }
    if (jump) {
        const combat::JumpMoves& m = combat::kJumpMoves;
        // On level 6 both line1 and line move, since the test below sends every level but 10 to
        // line; on level 10 line2 moves alone.
        if (level() == 6) moveLocalY(line1, m.line1First, combat::kJumpFirstSpeed, combat::kJumpFirstDelay);
        if (level() == 10) {
            log().info("okkk");
            moveLocalY(line2, m.line2First, combat::kJumpFirstSpeed, combat::kJumpFirstDelay);
        } else {
            moveLocalY(line, m.lineFirst, combat::kJumpFirstSpeed, combat::kJumpFirstDelay);
        }
        invoke("wait1", combat::kJumpSettle);
        // Cleared so that one jump starts the moves and schedules wait1 once, not on every frame.
        jump = false;
    }
}

// Repeats update's choice of lines, so the second move reaches the same objects as the first; the
// level tests in both must agree.
void damager::wait1() {
    const combat::JumpMoves& m = combat::kJumpMoves;
    if (level() == 6) moveLocalY(line1, m.line1Second, combat::kJumpSecondSpeed, 0.0f);
    if (level() == 10) moveLocalY(line2, m.line2Second, combat::kJumpSecondSpeed, 0.0f);
    else moveLocalY(line, m.lineSecond, combat::kJumpSecondSpeed, 0.0f);
}

void damager::wait() {
    // Every bump on an empty bar schedules one more end; the fail latch lets
    // only the first of them open the dialog.
    if (GameManager::Instance().popcheck != 0) return;
    levelFailGuard(world(), FailGuard::latched);
}

ENG_COMPONENT(damager, eng::Behaviour) {
    c.field("bar", &damager::bar);
    c.field("man", &damager::man);
    c.field("fire", &damager::fire);
    c.field("bar1", &damager::bar1);
    c.field("line", &damager::line);
    c.field("line1", &damager::line1);
    c.field("line2", &damager::line2);
    c.field("controls", &damager::controls);
    c.field("barprogress", &damager::barprogress);
    c.op("hidecontrols", &damager::hidecontrols);
    c.op("wait", &damager::wait);
    c.op("wait1", &damager::wait1);
}

}  // namespace game
