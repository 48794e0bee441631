/*
 * Start looks for a saved answer and either initialises the ads at once or shows the consent
 * panel. Accept and Decline both go through answer, which saves the choice, closes the panel and
 * initialises the ads, so a later start takes the first path. The privacy page opens and closes
 * without touching the saved answer.
 */
#include "game/frontend/ConcentAndPolicy.h"

#include "engine/core/Prefs.h"
#include "engine/core/Register.h"
#include "game/frontend/FrontendHelpers.h"

namespace game {

namespace {
constexpr const char* kConsentKey = "ConsentSet";
void initializeAds() {
    withAds([](MobAdsNetwork& glue) { glue.InitializeAds(); });
}
}  // namespace

void ConcentAndPolicy::start() {
    // Any stored answer, 0 included, means the question has been asked.
    if (world().prefs().hasKey(kConsentKey)) {
        initializeAds();
        setActive(consentPanel, false);
    } else {
        setActive(consentPanel, true);
    }
}

void ConcentAndPolicy::answer(int consent) {
    // Saved before the ads are initialised, so the 1 or 0 is already in the prefs when the glue
    // starts.
    world().prefs().setInt(kConsentKey, consent);
    setActive(consentPanel, false);
    initializeAds();
}

void ConcentAndPolicy::Accept() { answer(1); }
void ConcentAndPolicy::Decline() { answer(0); }
void ConcentAndPolicy::ShowPrivacy() { setActive(privacyPanel, true); }
void ConcentAndPolicy::PrivacyOkay() { setActive(privacyPanel, false); }

ENG_COMPONENT(ConcentAndPolicy, eng::Behaviour) {
    c.field("consentPanel", &ConcentAndPolicy::consentPanel);
    c.field("privacyPanel", &ConcentAndPolicy::privacyPanel);
    c.op("Accept", &ConcentAndPolicy::Accept);
    c.op("Decline", &ConcentAndPolicy::Decline);
    c.op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy);
    c.op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}

}  // namespace game
