#include "game/frontend/RewardedAdButton.h"

#include "engine/core/Register.h"
#include "game/frontend/FrontendHelpers.h"

namespace game {

namespace {

// The outcome comes later with an ad event; the screen may be gone by then.
MobAdsNetwork::Action sendLater(const eng::Ref<eng::GameObject>& target, const std::string& op) {
    return [target, op] {
        if (eng::GameObject* g = target.get(); g && !op.empty()) g->sendMessage(op);
    };
}

}  // namespace

void RewardedAdButton::ShowAd() {
    withAds([this](MobAdsNetwork& glue) { glue.ShowRewardedAd(sendLater(target, onReward), sendLater(target, onFail)); });
}

ENG_COMPONENT(RewardedAdButton, eng::Behaviour) {
    c.field("target", &RewardedAdButton::target);
    c.field("onReward", &RewardedAdButton::onReward);
    c.field("onFail", &RewardedAdButton::onFail);
    c.op("ShowAd", &RewardedAdButton::ShowAd);
}

}  // namespace game
