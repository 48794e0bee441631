#pragma once
// The ad formats of the ads service. Ads are made by AdService; every event
// arrives later, on the main thread at the start of a frame, never inside the
// call that caused it.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/services/ads/AdQuery.h"

namespace eng {

class SimulatedAdNetwork;

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdSize { FullWidth };  // a banner as wide as the screen
enum class AdPosition { Top, Bottom };

class Ad : public std::enable_shared_from_this<Ad> {
public:
    enum class State { Idle, Loading, Loaded, Showing, Shown, Destroyed };

    virtual ~Ad() = default;
    Ad(const Ad&) = delete;

    const std::string& unitId() const { return unit_; }
    const char* format() const { return format_; }
    State state() const { return state_; }

    // Asks the network for an ad; answers with `loaded` or `failedToLoad`.
    void load(const AdQuery& query);
    bool hasLoaded() const { return state_ == State::Loaded; }
    // No further events come from a destroyed ad; it cannot be loaded again.
    void destroy();

    Signal<> loaded;
    Signal<const std::string&> failedToLoad;  // with the network's message
    Signal<> opened;
    Signal<> closed;

protected:
    Ad(std::weak_ptr<SimulatedAdNetwork> network, std::string unit, const char* format)
        : network_(std::move(network)), unit_(std::move(unit)), format_(format) {}
    friend class SimulatedAdNetwork;
    std::weak_ptr<SimulatedAdNetwork> network_;
    std::string unit_;
    const char* format_;
    State state_ = State::Idle;
    std::uint64_t loadToken_ = 0;  // answers to an older load are dropped
};

// A banner at the top or bottom of the screen. It is visible from its making
// (shown once it has loaded) until hidden.
class AdBanner : public Ad {
public:
    AdBanner(std::weak_ptr<SimulatedAdNetwork> n, std::string unit, AdSize size, AdPosition position)
        : Ad(std::move(n), std::move(unit), "banner"), size_(size), position_(position) {}

    void show() { visible_ = state_ != State::Destroyed; }
    void hide() { visible_ = false; }
    bool visible() const { return visible_; }
    bool onScreen() const { return visible_ && state_ == State::Loaded; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    Signal<> leftApplication;

private:
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
};

// A full-screen ad shown between screens of the game.
class AdInterstitial : public Ad {
public:
    AdInterstitial(std::weak_ptr<SimulatedAdNetwork> n, std::string unit) : Ad(std::move(n), std::move(unit), "interstitial") {}
    // Shows the ad if it has loaded (`opened`, later `closed`); otherwise does nothing but log.
    void show();

    Signal<> leftApplication;
};

// A full-screen ad that rewards the viewer for watching it to its end.
class AdRewarded : public Ad {
public:
    AdRewarded(std::weak_ptr<SimulatedAdNetwork> n, std::string unit) : Ad(std::move(n), std::move(unit), "rewarded") {}
    // Shows the ad: `opened`, then `earnedReward` if watched to the end, then `closed`;
    // `failedToShow` instead when it has not loaded or cannot be shown.
    void show();

    Signal<const std::string&> failedToShow;
    Signal<const AdReward&> earnedReward;
};

}  // namespace eng
