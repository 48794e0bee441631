#pragma once
// The main menu of scene 0: first-run audio defaults, privacy acceptance, the
// sound settings, the store link, the exit confirmation (also on the back key)
// and Play, which goes on to the next scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class MainMenuController : public eng::Behaviour {
public:
    // The registered menu; a second one made while it lives removes itself.
    static eng::Ref<MainMenuController> instance;
    static void ResetForTests() { instance.reset(); }

    eng::Ref<eng::GameObject> ExitPanel;
    eng::Ref<eng::GameObject> PrivacyPanel;
    eng::Ref<eng::GameObject> SettingsPanel;
    eng::RefList<eng::GameObject> MainMenu;
    bool isback = false;
    // The privacy panel came from the menu; the exit confirmation waits until it is answered.
    bool Isprivacy = false;

    void awake() override;
    void start() override;
    void update() override;

    void OnPrivacyPanel();
    void OnMainMenu(bool IsActive);
    void buttonClick();

    void OnExit();
    void ExitYes();
    void ExitNo();
    void PolicyAccept();
    void OpenPrivacyUrl();
    void PolicyDecline();
    void PrivacyToMainBack();
    void mainToPrivacyNext();
    void MainToSettings();
    void Settongs_ok();
    void RateUs();
    void PlayBtn();

private:
    void privacyAccepted();
};

}  // namespace game
