#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/services/ads/Ads.h"
#include "engine/services/ads/SimulatedAdNetwork.h"

namespace eng {

class World;

struct AdInitStatus {
    bool ready = true;
};

// The ads service: initialisation, the network-wide settings, and the making
// of ads. With ads off in the settings, initialisation never completes.
class AdService : public Service {
public:
    explicit AdService(World& world);

    // Completes later with `onComplete`; each call before completion starts another initialisation.
    void initialize(std::function<void(const AdInitStatus&)> onComplete);
    bool initialized() const { return network_->initialized(); }

    // Whether the game is paused while an ad covers it (where the platform asks for that).
    void setPauseInBackground(bool on) { pauseInBackground_ = on; }
    bool pauseInBackground() const { return pauseInBackground_; }
    // The player's consent as handed to the mediated ad network.
    void setMediatedConsent(bool consent) { mediatedConsent_ = consent; }
    bool mediatedConsent() const { return mediatedConsent_; }

    std::shared_ptr<AdBanner> createBanner(std::string unit, AdSize size, AdPosition position);
    std::shared_ptr<AdInterstitial> createInterstitial(std::string unit);
    std::shared_ptr<AdRewarded> createRewarded(std::string unit);

    // Test controls and the record of what was asked.
    SimulatedAdNetwork& network() { return *network_; }

    // Delivers the events that are due.
    void beginFrame() override { network_->deliverDue(); }

private:
    World& world_;
    bool enabled_;
    bool pauseInBackground_ = false;
    bool mediatedConsent_ = false;
    std::shared_ptr<SimulatedAdNetwork> network_;
};

}  // namespace eng
