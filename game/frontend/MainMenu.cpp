/*
 * Drives a menu whose parts are looked up by name and moved by tweens. `check` gates Play and
 * Rate, while `check1` keeps the back key from starting the quit sequence twice. start and quit_No
 * both slide the buttons in and schedule wait, which opens both gates; Exit closes the first. Play
 * and the vehicle choices lead to the same selection scene, but a choice first stores its number
 * in the shared GameManager.
 */
#include "game/frontend/MainMenu.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/Application.h"
#include "engine/services/Settings.h"
#include "engine/tween/TweenService.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr int kSelectionScene = 1;
constexpr int kCarouselFirst = 1;
constexpr int kCarouselLast = 4;
// One carousel place in world units.
constexpr float kCarouselStep = 14.0f;

using E = eng::EaseType;

// Both helpers skip a name that find does not return, so one absent object does not stop the other
// tweens of a sequence.
void move(eng::World& w, const char* name, eng::TweenArgs args) {
    if (eng::GameObject* g = w.find(name)) eng::moveTo(*g, args);
}
void scale(eng::World& w, const char* name, eng::TweenArgs args) {
    if (eng::GameObject* g = w.find(name)) eng::scaleTo(*g, args);
}

}  // namespace

// Shared by start and quit_No, so a cancelled quit brings the buttons back to the same local
// places as the first arrival.
void MainMenu::buttonsIn() {
    move(world(), "BtnPlay", {{"x", -2.8f}, {"time", 3}, {"easeType", E::easeOutBack}, {"islocal", true}});
    move(world(), "BtnRate", {{"x", -8.1f}, {"time", 2}, {"easeType", E::easeOutBack}, {"islocal", true}});
}

void MainMenu::start() {
    check = false;
    check1 = false;
    // Overwrites a truck_num supplied through its registered field, so counting begins at place 1.
    truck_num = 1;
    world().service<eng::Audio>().setListenerPaused(false);
    time().setVSyncCount(0);
    time().setTargetFrameRate(30);
    buttonsIn();
    // The delay runs alongside the tweens, not after them: the buttons respond after 0.5 s, while
    // Rate slides for 2 s and Play for 3 s.
    invoke("wait", 0.5f);
}

void MainMenu::update() {
    world().service<eng::Screen>().setOrientation(eng::ScreenOrientation::LandscapeLeft);
    if (world().service<eng::Input>().getKey(eng::Key::Escape) && !check1) {
        // Set before Exit because getKey can stay true over many frames; without it the sound and
        // the tweens would restart on each of them.
        check1 = true;
        Exit();
    }
}

void MainMenu::PlayBtnUp() {
    if (!check) return;
    scale(world(), "BtnPlay", {{"x", 1.15f}, {"y", 1.15f}, {"time", 0.25f}, {"easeType", E::easeInOutQuad}, {"islocal", true}});
    world().loadScene(kSelectionScene);
}

void MainMenu::RateBtnUp() {
    if (!check) return;
    scale(world(), "BtnRate", {{"x", 1.05f}, {"y", 1.05f}, {"time", 0}, {"easeType", E::easeInCubic}, {"islocal", true}});
}

void MainMenu::FunBtnUp() {
    world().service<eng::Application>().openURL(world().service<eng::Settings>().developerPageAddress);
}

void MainMenu::backBUtton() {
    // The delays stagger the exit: Rate moves from 0.25 s to 0.75 s, Play from 0.5 s to 1 s.
    move(world(), "BtnPlay", {{"x", -10}, {"time", 0.5f}, {"easeType", E::easeInOutCubic}, {"delay", 0.5f}});
    move(world(), "BtnRate", {{"x", -10}, {"time", 0.5f}, {"easeType", E::easeInOutCubic}, {"delay", 0.25f}});
}

void MainMenu::chooseBus(int n) {
    // Stored before the load is requested, so the number is in place when the selection scene
    // begins.
    GameManager::Instance().bus_Number = n;
    world().loadScene(kSelectionScene);
}

void MainMenu::car1() { chooseBus(1); }
void MainMenu::car2() { chooseBus(2); }
void MainMenu::car3() { chooseBus(3); }
void MainMenu::car4() { chooseBus(4); }

void MainMenu::rightArrow() {
    // At place 4 the count becomes 5, is put back to 4 and nothing moves. From place 2 it becomes
    // 3 and the target x is 14 lower.
    if (++truck_num > kCarouselLast) {
        truck_num = kCarouselLast;
        return;
    }
    // From where the carousel is now, so a press during a step can stop between places.
    if (eng::GameObject* g = world().find("Experiment"))
        eng::moveTo(*g, {{"x", g->transform().position().x - kCarouselStep}, {"time", 0.2f}, {"easeType", E::easeOutElastic}});
}

void MainMenu::leftArrow() {
    // The mirror case: place 1 gives 0, which is put back to 1 without a move.
    if (--truck_num < kCarouselFirst) {
        truck_num = kCarouselFirst;
        return;
    }
    if (eng::GameObject* g = world().find("Experiment"))
        eng::moveTo(*g, {{"x", g->transform().position().x + kCarouselStep}, {"time", 0.2f}, {"easeType", E::easeOutElastic}});
}

void MainMenu::Exit() {
    // Play and Rate ignore presses from here until quit_No has scheduled wait and it has run.
    check = false;
    if (eng::GameObject* panel = world().find("Quitpanel"))
        if (auto* sound = panel->getComponent<eng::AudioSource>()) sound->play();
    move(world(), "Title", {{"x", -16}, {"time", 0.5f}, {"easeType", E::easeOutBack}, {"islocal", true}});
    move(world(), "BtnRate", {{"x", -16}, {"time", 1}, {"easeType", E::easeInOutQuad}, {"islocal", true}});
    move(world(), "BtnPlay", {{"x", 8}, {"time", 2}, {"easeType", E::easeInOutQuad}, {"islocal", true}});
    move(world(), "Quitpanel", {{"y", 0}, {"time", 3}, {"easeType", E::easeOutBack}, {"islocal", true}});
}

void MainMenu::quit_Yes() { world().service<eng::Application>().quit(); }

void MainMenu::quit_No() {
    move(world(), "Quitpanel", {{"y", 10}, {"time", 0.5f}, {"easeType", E::easeInOutQuad}, {"islocal", true}});
    // The completion target is this object, because the tween runs on Title while belmo is
    // registered on this component.
    move(world(), "Title", {{"x", -5.5f}, {"time", 1}, {"easeType", E::easeOutBounce}, {"islocal", true},
                            {"oncomplete", "belmo"}, {"oncompletetarget", gameObject()}});
    buttonsIn();
    invoke("wait", 0.5f);
}

void MainMenu::belmo() {
    if (eng::GameObject* g = world().find("Title"))
        eng::rotateTo(*g, {{"y", 1080}, {"time", 1.5f}, {"easeType", E::easeOutBack}, {"islocal", true}});
}

void MainMenu::wait() {
    check = true;
    // Lets the back key start the quit sequence again after a cancelled one.
    check1 = false;
}

ENG_COMPONENT(MainMenu, eng::Behaviour) {
    c.field("truck_num", &MainMenu::truck_num);
    c.op("PlayBtnUp", &MainMenu::PlayBtnUp);
    c.op("RateBtnUp", &MainMenu::RateBtnUp);
    c.op("FunBtnUp", &MainMenu::FunBtnUp);
    c.op("backBUtton", &MainMenu::backBUtton);
    c.op("car1", &MainMenu::car1);
    c.op("car2", &MainMenu::car2);
    c.op("car3", &MainMenu::car3);
    c.op("car4", &MainMenu::car4);
    c.op("rightArrow", &MainMenu::rightArrow);
    c.op("leftArrow", &MainMenu::leftArrow);
    c.op("Exit", &MainMenu::Exit);
    c.op("quit_Yes", &MainMenu::quit_Yes);
    c.op("quit_No", &MainMenu::quit_No);
    c.op("belmo", &MainMenu::belmo);
    c.op("wait", &MainMenu::wait);
}

}  // namespace game
