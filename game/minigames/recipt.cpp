/*
 * Takes the banknotes dropped on the counter and steps the level's payment down to zero. At the
 * start the amount is loaded and the level's picture set pulsing; the text is then redrawn from
 * `totalamount` every frame. A counted drop looks up its step by level and `cashcount`: a part
 * payment moves on to the next step, the paying one sets `gamewin` and calls wait 1 s later. The
 * flags and the step counter live in GameManager.
 */
#include "game/minigames/recipt.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/CashTables.h"
#include "game/state/GameManager.h"

namespace game {

void recipt::start() {
    setActive(timesound, false);
    const PaymentLevel* pay = paymentLevel(GameManager::Instance().i_CurrentLevel);
    if (!pay) return;
    // Replaces whatever the field held; a level without a payment row has returned above, and
    // update goes on showing the old value.
    totalamount = pay->amount;
    const eng::Ref<eng::GameObject> picture = amountimg[pay->picture];
    if (!picture) return;
    picture->setActive(true);
    eng::scaleTo(*picture, {{"x", 0.55f},
                            {"y", 0.55f},
                            {"time", 1.5f},
                            {"islocal", true},
                            {"loopType", eng::LoopType::pingPong},
                            {"easetype", eng::EaseType::linear}});
}

void recipt::update() {
    if (cashamount) cashamount->text = fmt::format("Pay Amount  ${}", totalamount);
}

void recipt::onCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("cashpay")) return;
    GameManager& gm = GameManager::Instance();
    // Counted once per drag of the banknote: the drag clears the flag again.
    if (gm.checkcount) return;
    // Set before the table lookup, so a drop without a matching step also uses up this drag.
    gm.checkcount = true;
    const PaymentLevel* pay = paymentLevel(gm.i_CurrentLevel);
    const PaymentStep* step = paymentStep(gm.i_CurrentLevel, gm.cashcount);
    if (!pay || !step) return;
    setActive(amountimg[step->hide], false);
    if (!step->pays()) {
        const bool first = gm.cashcount == 0;
        ++gm.cashcount;
        playEffect();
        if (first) setActive(indicate, false);
        setActive(amountimg[step->show], true);
        // The rest comes from the step, not from a subtraction, so a level's steps must agree with
        // its `amount`.
        totalamount = step->left;
        return;
    }
    // The paid step leaves `cashcount` where it is, so a later drop pays again.
    setActive(cashhand, false);
    // The branch above hides `indicate` only after a part payment, so a level paid in one drop
    // hides it here.
    if (pay->oneDrop) setActive(indicate, false);
    totalamount = 0;
    playEffect();
    gm.gamewin = true;
    invoke("wait", 1.0f);
}

void recipt::playEffect() {
    if (!part) return;
    if (auto* p = part->getComponent<eng::ParticleSystem>()) p->play();
    if (auto* s = part->getComponent<eng::AudioSource>()) s->play();
}

void recipt::wait() {
    setActive(part, false);
    levelEndGuard(world(), WinGuard::standard);
}

ENG_COMPONENT(recipt, eng::Behaviour) {
    c.field("cashhand", &recipt::cashhand);
    c.field("part", &recipt::part);
    c.field("indicate", &recipt::indicate);
    c.field("timesound", &recipt::timesound);
    c.field("cashamount", &recipt::cashamount);
    c.field("amountimg", &recipt::amountimg);
    c.field("totalamount", &recipt::totalamount);
    // onCollisionEnter asks for this operation by the string "wait", so the two names must change
    // together.
    c.op("wait", &recipt::wait);
}

}  // namespace game
