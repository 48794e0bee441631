/*
 * Runs the countdown from update, once per frame, and keeps the display in one of two phases. At
 * 15 seconds or more calm runs on every frame; below that warn runs once, and `check` remembers
 * that it did. warn starts blinkRoutine, which keeps restarting itself until calm clears `blink`
 * in the game state. Running out only sets flags here; no dialog is asked for.
 */
#include "game/levelflow/TimeHandler.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/effects/Blinktext.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr float kWarnBelow = 15.0f;

// NaN is caught first because llround has no defined result for it. The sign is written apart from
// the padding: -1 gives "-01", while {:02} alone would count the minus as one of the two places.
std::string twoDigits(float v) {
    if (std::isnan(v)) return "NaN";
    const long long n = std::llround(v);
    return fmt::format("{}{:02}", n < 0 ? "-" : "", std::llabs(n));
}

eng::AudioSource* tickOf(const eng::Ref<eng::TextMesh>& text) {
    return text ? text->getComponent<eng::AudioSource>() : nullptr;
}

}  // namespace

std::string TimeHandler::format(float minutes, float seconds) { return twoDigits(minutes) + ":" + twoDigits(seconds); }

void TimeHandler::start() { check = false; }

void TimeHandler::update() {
    GameManager& gm = GameManager::Instance();
    if (!gm.b_IsTimeEnable || gm.b_IsGameOver) return;
    gm.timer -= world().time().deltaTime();
    // For 75.5 seconds this gives 1 minute and 15 seconds, shown as 01:15.
    gm.f_Munites = std::floor(gm.timer / 60.0f);
    gm.f_Seconds = std::floor(std::fmod(gm.timer, 60.0f));
    // At exactly 0 both parts are 0 and the countdown goes on; at -0.5 both floor to -1 and it
    // ends.
    if (gm.f_Munites < 0.0f && gm.f_Seconds < 0.0f) {
        if (timer)
            if (auto* blinker = timer->getComponent<Blinktext>()) blinker->setEnabled(false);
        gm.b_IsGameOver = true;
        gm.gameover = true;
        gm.b_IsTimeEnable = false;
    }
    // A time that is not a number counts as calm, as 15 s or more does.
    if (!(gm.timer < kWarnBelow)) calm();
    else if (!check) warn();
    if (timer) timer->text = format(gm.f_Munites, gm.f_Seconds);
}

// Also the way out of a warning when the timer is raised again, as fires::burn does; clearing
// `check` lets a later drop warn anew.
void TimeHandler::calm() {
    GameManager::Instance().blink = false;
    if (time) {
        eng::pauseTweens(*time);
        time->transform().setLocalScale({2.5f, 2.5f, 2.5f});
    }
    if (auto* tick = tickOf(timer)) tick->stop();
    check = false;
    if (timer) timer->color = eng::Color::white();
}

void TimeHandler::warn() {
    if (time) {
        eng::resumeTweens(*time);
        eng::scaleTo(*time, {{"x", 2.8f},
                             {"y", 2.8f},
                             {"z", 2.8f},
                             {"time", 1.0f},
                             {"easetype", eng::EaseType::easeOutElastic},
                             {"loopType", eng::LoopType::pingPong}});
    }
    GameManager::Instance().blink = true;
    startRoutine(blinkRoutine());
    // Without this, update would start another tween and another blink routine on every frame.
    check = true;
}

eng::Routine TimeHandler::blinkRoutine() {
    // The only exit of the chain. Each round lasts four seconds, so a cleared `blink` is noticed
    // only when the next round begins.
    if (!GameManager::Instance().blink) co_return;
    if (auto* tick = tickOf(timer)) tick->play();
    if (timer) timer->color = eng::Color::red();
    co_await eng::seconds(2.0f);
    if (timer) timer->color = eng::Color::white();
    co_await eng::seconds(2.0f);
    startRoutine(blinkRoutine());
}

ENG_COMPONENT(TimeHandler, eng::Behaviour) {
    c.field("timer", &TimeHandler::timer);
    c.field("time", &TimeHandler::time);
}

}  // namespace game
