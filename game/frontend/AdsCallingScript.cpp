/*
 * Passes each button press to the ads glue through withAds and shows the outcomes of rewarded ads
 * as two counts. A rewarded ad reports back through one of two callbacks, which raises the
 * matching count and writes it to its text. Both counts are scene fields, so they can begin at
 * values other than zero.
 */
#include "game/frontend/AdsCallingScript.h"

#include <string>

#include "engine/core/Register.h"
#include "game/frontend/FrontendHelpers.h"

namespace game {

namespace {
// A text the scene leaves unset is skipped, so counting works without it.
void show(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void AdsCallingScript::InitializeAds() {
    withAds([](MobAdsNetwork& glue) { glue.InitializeAds(); });
    // Only the texts start over; the counters go on from where they were.
    show(successCount, "0");
    show(failCOunt, "0");
}

void AdsCallingScript::ShowIntersitial() {
    withAds([](MobAdsNetwork& glue) { glue.ShowInterstitial(); });
}

void AdsCallingScript::ShowBanner() {
    withAds([](MobAdsNetwork& glue) { glue.showBanner(); });
}

void AdsCallingScript::HideBanner() {
    withAds([](MobAdsNetwork& glue) { glue.HideBanner(); });
}

void AdsCallingScript::ShowRewardedAd() {
    // The outcome arrives later with an ad event; the panel may be gone by then.
    eng::Ref<AdsCallingScript> self(this);
    withAds([&self](MobAdsNetwork& glue) {
        // Each callback holds its own copy of self, because the local one is gone once this method
        // has returned.
        glue.ShowRewardedAd(
            [self] {
                if (self) self->RewardSuccessfull();
            },
            [self] {
                if (self) self->RewardFailed();
            });
    });
}

void AdsCallingScript::RewardSuccessfull() {
    // If the count is 3 when InitializeAds puts "0" on screen, the next success shows 4, not 1.
    ++success;
    show(successCount, std::to_string(success));
}

void AdsCallingScript::RewardFailed() {
    ++fails;
    show(failCOunt, std::to_string(fails));
}

ENG_COMPONENT(AdsCallingScript, eng::Behaviour) {
    c.field("success", &AdsCallingScript::success);
    c.field("fails", &AdsCallingScript::fails);
    c.field("successCount", &AdsCallingScript::successCount);
    c.field("failCOunt", &AdsCallingScript::failCOunt);
    c.op("InitializeAds", &AdsCallingScript::InitializeAds);
    c.op("ShowIntersitial", &AdsCallingScript::ShowIntersitial);
    c.op("ShowBanner", &AdsCallingScript::ShowBanner);
    c.op("HideBanner", &AdsCallingScript::HideBanner);
    c.op("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd);
    c.op("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull);
    c.op("RewardFailed", &AdsCallingScript::RewardFailed);
}

}  // namespace game
