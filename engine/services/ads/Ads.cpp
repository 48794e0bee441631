/*
 * Passes ad calls on to the network, which an ad holds only weakly: once it is gone, load and show
 * do nothing.
 */
#include "engine/services/ads/Ads.h"

#include "engine/services/ads/SimulatedAdNetwork.h"

namespace eng {

void Ad::load(const AdQuery& query) {
    if (state_ == State::Destroyed) return;
    if (auto n = network_.lock()) n->load(*this, query);
}

void Ad::destroy() {
    state_ = State::Destroyed;
    // Makes any pending load answer stale.
    ++loadToken_;
}

void AdInterstitial::show() {
    if (auto n = network_.lock()) n->show(*this);
}

void AdRewarded::show() {
    if (auto n = network_.lock()) n->show(*this);
}

}  // namespace eng
