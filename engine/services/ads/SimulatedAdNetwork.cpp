/*
 * Imitates an ad network with a queue of timed events. load and show settle the outcome at once
 * and queue the events that report it, and deliverDue runs those that are due, in order. An ad
 * moves from Loading to Loaded, Showing and Shown, or back to Idle when a load fails.
 */
#include "engine/services/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

double SimulatedAdNetwork::now() const { return world_.time().realTimeExact(); }

void SimulatedAdNetwork::later(float delay, std::function<void()> fire) {
    // The sequence number breaks ties, so events due at the same moment fire in the order they
    // were queued.
    Pending p{now() + std::max(0.0f, delay), ++seq_, std::move(fire)};
    auto at = std::upper_bound(queue_.begin(), queue_.end(), p, [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    queue_.insert(at, std::move(p));
}

// The queue holds the ad weakly, so a pending event does not keep it alive; its state is checked
// at delivery.
void SimulatedAdNetwork::later(float delay, const std::shared_ptr<Ad>& ad, std::function<void(Ad&)> fire) {
    later(delay, [weak = std::weak_ptr<Ad>(ad), fire = std::move(fire)] {
        if (auto a = weak.lock(); a && a->state_ != Ad::State::Destroyed) fire(*a);
    });
}

void SimulatedAdNetwork::deliverDue() {
    // Events queued while delivering wait for the next frame.
    std::uint64_t last = seq_;
    double t = now();
    while (!queue_.empty() && queue_.front().due <= t && queue_.front().seq <= last) {
        // Taken out before the call, because `fire` may queue more events and so move the queue's
        // elements.
        auto fire = std::move(queue_.front().fire);
        queue_.erase(queue_.begin());
        fire();
    }
}

// Uses up one scripted failure of the unit; an empty result means none.
std::string SimulatedAdNetwork::nextFailure(std::map<std::string, std::deque<std::string>>& scripted, const std::string& unit) {
    auto it = scripted.find(unit);
    if (it == scripted.end() || it->second.empty()) return {};
    std::string m = std::move(it->second.front());
    it->second.pop_front();
    return m;
}

void SimulatedAdNetwork::initialize(std::function<void()> onComplete) {
    // `this` stays valid because the network owns the queue. `onComplete` must not be empty, which
    // AdService's wrapper ensures.
    later(behaviour_.initDelay, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        onComplete();
    });
}

void SimulatedAdNetwork::load(Ad& ad, const AdQuery& query) {
    requests_.push_back({ad.format(), ad.unitId(), query});
    std::string failure;
    // The first cause wins: not initialised, scripted, listed unit, no fill. A scripted failure is
    // not used up before initialisation.
    if (!initialized_) failure = "the ad network is not initialised";
    if (failure.empty()) failure = nextFailure(loadFailures_, ad.unitId());
    if (auto it = behaviour_.failingUnits.find(ad.unitId()); failure.empty() && it != behaviour_.failingUnits.end())
        failure = it->second;
    if (failure.empty() && !behaviour_.fill) failure = "No fill";
    ad.state_ = Ad::State::Loading;
    // After two quick loads with tokens 1 and 2, the first answer finds 2 on the ad and is
    // dropped.
    std::uint64_t token = ++ad.loadToken_;
    later(behaviour_.loadDelay, ad.shared_from_this(), [token, failure](Ad& a) {
        if (a.loadToken_ != token) return;
        if (failure.empty()) {
            // Set before the signal, so a handler can show the ad straight away.
            a.state_ = Ad::State::Loaded;
            a.loaded.raise();
        } else {
            a.state_ = Ad::State::Idle;
            a.failedToLoad.raise(failure);
        }
    });
}

void SimulatedAdNetwork::show(AdInterstitial& ad) {
    if (!ad.hasLoaded()) {
        world_.log().warningf("interstitial ad {} is not ready to show", ad.unitId());
        return;
    }
    // Set at once, so a second show before the close is refused.
    ad.state_ = Ad::State::Showing;
    shown_.push_back(std::string(ad.format()) + " " + ad.unitId());
    world_.log().infof("showing interstitial ad {}; it closes by itself in {} s", ad.unitId(), behaviour_.showDuration);
    auto self = ad.shared_from_this();
    later(0.0f, self, [](Ad& a) { a.opened.raise(); });
    later(behaviour_.showDuration, self, [](Ad& a) {
        a.state_ = Ad::State::Shown;
        a.closed.raise();
    });
}

void SimulatedAdNetwork::show(AdRewarded& ad) {
    auto self = ad.shared_from_this();
    // A scripted failure is used up only by a loaded ad, which stays loaded and can be shown
    // again.
    std::string failure = ad.hasLoaded() ? nextFailure(showFailures_, ad.unitId()) : "the ad has not loaded";
    if (!failure.empty()) {
        later(0.0f, self, [failure](Ad& a) { static_cast<AdRewarded&>(a).failedToShow.raise(failure); });
        return;
    }
    ad.state_ = Ad::State::Showing;
    shown_.push_back(std::string(ad.format()) + " " + ad.unitId());
    world_.log().infof("showing rewarded ad {}; it closes by itself in {} s", ad.unitId(), behaviour_.showDuration);
    later(0.0f, self, [](Ad& a) { a.opened.raise(); });
    bool watched = behaviour_.rewardWatched;
    later(behaviour_.showDuration, self, [watched](Ad& a) {
        auto& r = static_cast<AdRewarded&>(a);
        a.state_ = Ad::State::Shown;
        if (watched) r.earnedReward.raise(AdReward{"reward", 1});
        // The reward handler may have destroyed the ad, so its state is checked again.
        if (a.state_ != Ad::State::Destroyed) a.closed.raise();
    });
}

void SimulatedAdNetwork::click(Ad& ad) {
    auto self = ad.shared_from_this();
    if (auto* banner = dynamic_cast<AdBanner*>(&ad); banner && banner->onScreen()) {
        // Three separate events, kept in this order by their sequence numbers.
        later(0.0f, self, [](Ad& a) { a.opened.raise(); });
        later(0.0f, self, [](Ad& a) { static_cast<AdBanner&>(a).leftApplication.raise(); });
        later(0.0f, self, [](Ad& a) { a.closed.raise(); });
    } else if (dynamic_cast<AdInterstitial*>(&ad) && ad.state() == Ad::State::Showing) {
        later(0.0f, self, [](Ad& a) { static_cast<AdInterstitial&>(a).leftApplication.raise(); });
    }
}

}  // namespace eng
