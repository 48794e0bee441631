/*
 * Gives the game its ads: it starts the simulated network, makes ads tied to it and, through
 * beginFrame, has the network deliver its due events.
 */
#include "engine/services/ads/AdService.h"

#include "engine/core/World.h"
#include "engine/services/Settings.h"

namespace eng {

// The ad settings are copied here; later changes to Settings do not reach the service.
AdService::AdService(World& world)
    : world_(world), enabled_(world.service<Settings>().ads.enabled),
      network_(std::make_shared<SimulatedAdNetwork>(world, world.service<Settings>().ads.network)) {}

void AdService::initialize(std::function<void(const AdInitStatus&)> onComplete) {
    // The callback is dropped, and loads keep failing because the network stays uninitialised.
    if (!enabled_) {
        world_.log().warning("ads are off in the settings: the ads service does not initialise");
        return;
    }
    network_->initialize([cb = std::move(onComplete)] {
        if (cb) cb(AdInitStatus{});
    });
}

std::shared_ptr<AdBanner> AdService::createBanner(std::string unit, AdSize size, AdPosition position) {
    return std::make_shared<AdBanner>(network_, std::move(unit), size, position);
}

std::shared_ptr<AdInterstitial> AdService::createInterstitial(std::string unit) {
    return std::make_shared<AdInterstitial>(network_, std::move(unit));
}

std::shared_ptr<AdRewarded> AdService::createRewarded(std::string unit) {
    return std::make_shared<AdRewarded>(network_, std::move(unit));
}

}  // namespace eng
