#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Settings.h"
#include "engine/services/ads/Ads.h"

namespace eng {

class World;

// A local stand-in for the ad network: fills, failures and delays come from
// the settings and can be scripted by tests. Until a front end draws ads, a
// shown ad is logged and closes by itself after the show duration.
class SimulatedAdNetwork : public std::enable_shared_from_this<SimulatedAdNetwork> {
public:
    SimulatedAdNetwork(World& world, AdNetworkSettings behaviour) : world_(world), behaviour_(std::move(behaviour)) {}

    // Delays, fill and failures; changes apply to loads and shows made afterwards.
    AdNetworkSettings& behaviour() { return behaviour_; }
    // The next load (or show, for rewarded ads) of this unit fails with the message.
    void failNextLoad(const std::string& unit, std::string message) { loadFailures_[unit].push_back(std::move(message)); }
    void failNextShow(const std::string& unit, std::string message) { showFailures_[unit].push_back(std::move(message)); }
    // The viewer taps the ad: a banner opens, leaves the game and closes; a shown interstitial leaves the game.
    void click(Ad& ad);

    struct Request {
        std::string format;
        std::string unit;
        AdQuery query;
    };
    // Every load asked for, in order.
    const std::vector<Request>& requests() const { return requests_; }
    // Every ad shown, as "<format> <unit>", in order.
    const std::vector<std::string>& shown() const { return shown_; }

    bool initialized() const { return initialized_; }

    // Engine side: what the ads and the service ask of the network.
    void initialize(std::function<void()> onComplete);
    void load(Ad& ad, const AdQuery& query);
    void show(AdInterstitial& ad);
    void show(AdRewarded& ad);
    void deliverDue();

private:
    // Queues `fire` to run after `delay` seconds of real time, while `ad` lives and is not destroyed.
    void later(float delay, const std::shared_ptr<Ad>& ad, std::function<void(Ad&)> fire);
    void later(float delay, std::function<void()> fire);
    std::string nextFailure(std::map<std::string, std::deque<std::string>>& scripted, const std::string& unit);
    double now() const;

    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> fire;
    };
    World& world_;
    AdNetworkSettings behaviour_;
    bool initialized_ = false;
    std::map<std::string, std::deque<std::string>> loadFailures_, showFailures_;
    std::vector<Request> requests_;
    std::vector<std::string> shown_;
    std::vector<Pending> queue_;  // sorted by due time, then by when queued
    std::uint64_t seq_ = 0;
};

}  // namespace eng
