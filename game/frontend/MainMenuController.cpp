/*
 * Runs the menu by switching panels and by keeping two flags: `isback` while the exit confirmation
 * is open, and `Isprivacy` once the privacy panel has been opened from the menu. Either flag stops
 * both the back key and OnExit from opening the confirmation. Acceptance is stored in the
 * preferences, so a later start hides the privacy panel. awake settles which object is the
 * registered menu, and start then prepares the panels, the audio defaults and the menu cue.
 */
#include "game/frontend/MainMenuController.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/Application.h"
#include "engine/services/Settings.h"
#include "game/frontend/FrontendHelpers.h"

namespace game {

eng::Ref<MainMenuController> MainMenuController::instance;

namespace {
constexpr const char* kPrivacyKey = "Privacy";
}  // namespace

void MainMenuController::awake() {
    // A level left paused stops game time; the menu always runs at normal speed.
    world().time().setTimeScale(1.0f);
    // The speed reset above applies even to a duplicate, which then removes its own object and
    // leaves the registered menu in place.
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void MainMenuController::start() {
    OnMainMenu(true);
    // Comes before the cue below, so the first-run sound preferences are stored by the time a
    // sound is requested.
    writeFirstRunDefaults(world().prefs());
    OnPrivacyPanel();
    world().service<eng::Screen>().setSleepTimeout(eng::Screen::kNeverSleep);
    playCue(SoundsLocation::MainMenu);
}

void MainMenuController::update() {
    // The menu stays visible behind the confirmation, unlike OnExit.
    if (world().service<eng::Input>().getKey(eng::kBackKey) && !isback && !Isprivacy) {
        setActive(ExitPanel, true);
        // Also keeps a held key from switching the panel on again in every frame.
        isback = true;
    }
}

void MainMenuController::OnPrivacyPanel() {
    // 0 shows the panel, 1 hides it, and another value leaves it as it is. Isprivacy is not
    // touched, so the exit confirmation stays available while a panel shown here is open.
    const int privacy = world().prefs().getInt(kPrivacyKey);
    if (privacy == 0) setActive(PrivacyPanel, true);
    else if (privacy == 1) setActive(PrivacyPanel, false);
}

void MainMenuController::OnMainMenu(bool IsActive) {
    for (int k = 0; k < MainMenu.size(); ++k) setActive(MainMenu[k], IsActive);
}

void MainMenuController::buttonClick() { clickCue(); }

void MainMenuController::OnExit() {
    // With either flag set the panels stay as they are and only the click is played.
    if (!isback && !Isprivacy) {
        setActive(ExitPanel, true);
        OnMainMenu(false);
        isback = true;
    }
    buttonClick();
}

void MainMenuController::ExitYes() {
    buttonClick();
    world().service<eng::Application>().quit();
}

void MainMenuController::ExitNo() {
    setActive(ExitPanel, false);
    // Until this is cleared, neither the back key nor OnExit opens the confirmation again.
    isback = false;
    buttonClick();
    OnMainMenu(true);
}

void MainMenuController::privacyAccepted() {
    world().prefs().setInt(kPrivacyKey, 1);
    setActive(PrivacyPanel, false);
    Isprivacy = false;
}

void MainMenuController::PolicyAccept() {
    privacyAccepted();
    buttonClick();
    OnMainMenu(true);
}

void MainMenuController::OpenPrivacyUrl() {
    buttonClick();
    world().service<eng::Application>().openURL(world().service<eng::Settings>().privacyPageAddress);
    // Reading the policy counts as accepting it.
    world().prefs().setInt(kPrivacyKey, 1);
    OnMainMenu(true);
    setActive(PrivacyPanel, false);
    Isprivacy = false;
}

void MainMenuController::PolicyDecline() {
    // Declining closes the panel for this run only and leaves Isprivacy as it was.
    PrivacyToMainBack();
    buttonClick();
    OnMainMenu(true);
}

void MainMenuController::PrivacyToMainBack() {
    buttonClick();
    OnMainMenu(true);
    setActive(PrivacyPanel, false);
    OnMainMenu(true);
}

void MainMenuController::mainToPrivacyNext() {
    buttonClick();
    setActive(PrivacyPanel, true);
    // Blocks the exit confirmation until accepting, opening the policy address or Settongs_ok
    // clears it.
    Isprivacy = true;
    OnMainMenu(false);
}

void MainMenuController::MainToSettings() {
    buttonClick();
    // The sound manager opens the settings; without a live one nothing opens.
    if (SoundsManager* sm = SoundsManager::instance.get()) sm->SettingsPanel();
}

void MainMenuController::Settongs_ok() {
    OnMainMenu(true);
    setActive(SettingsPanel, false);
    Isprivacy = false;
    buttonClick();
}

void MainMenuController::RateUs() {
    buttonClick();
    auto& app = world().service<eng::Application>();
    // The identifier is appended with no separator, so the configured address has to end exactly
    // where the identifier belongs.
    app.openURL(world().service<eng::Settings>().storeDetailsAddress + app.identifier());
}

void MainMenuController::PlayBtn() {
    OnMainMenu(false);
    playCue(SoundsLocation::PlayBtnSoun);
    // Loads by position: from scene 0 this is scene 1, so the scene that follows Play has to stand
    // directly after the menu in the scene order.
    world().loadScene(world().activeSceneIndex() + 1);
}

ENG_COMPONENT(MainMenuController, eng::Behaviour) {
    c.field("ExitPanel", &MainMenuController::ExitPanel);
    c.field("PrivacyPanel", &MainMenuController::PrivacyPanel);
    c.field("SettingsPanel", &MainMenuController::SettingsPanel);
    c.field("MainMenu", &MainMenuController::MainMenu);
    c.op("OnPrivacyPanel", &MainMenuController::OnPrivacyPanel);
    c.op("OnMainMenu", &MainMenuController::OnMainMenu);
    c.op("buttonClick", &MainMenuController::buttonClick);
    c.op("OnExit", &MainMenuController::OnExit);
    c.op("ExitYes", &MainMenuController::ExitYes);
    c.op("ExitNo", &MainMenuController::ExitNo);
    c.op("PolicyAccept", &MainMenuController::PolicyAccept);
    c.op("OpenPrivacyUrl", &MainMenuController::OpenPrivacyUrl);
    c.op("PolicyDecline", &MainMenuController::PolicyDecline);
    c.op("PrivacyToMainBack", &MainMenuController::PrivacyToMainBack);
    c.op("mainToPrivacyNext", &MainMenuController::mainToPrivacyNext);
    c.op("MainToSettings", &MainMenuController::MainToSettings);
    c.op("Settongs_ok", &MainMenuController::Settongs_ok);
    c.op("RateUs", &MainMenuController::RateUs);
    c.op("PlayBtn", &MainMenuController::PlayBtn);
}

}  // namespace game
