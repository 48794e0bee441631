/*
 * Reads settings.json once, when the service is constructed. readAll() fills a SettingValues
 * section by section, and the errors thrown on the way are logged in the constructor. The values
 * are taken over only when the whole document has been read, so a fault in one section leaves all
 * the settings at their defaults.
 */
#include "engine/services/Settings.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// Reads a section's object with its own keys; `body` holds the whole section.
template <class Fn>
void section(const nlohmann::json& parent, const char* key, Fn&& fn) {
    // An absent section is skipped and its values stay as they were. Each level adds its own key
    // to the path on the way out, so a fault at initDelay passes through network and then ads and
    // ends up as .ads.network.initDelay.
    auto it = parent.find(key);
    if (it == parent.end()) return;
    try {
        fn(*it);
    } catch (const FieldError& e) {
        throw e.within(std::string(".") + key);
    }
}

void readAll(SettingValues& s, const nlohmann::json& doc, World& w) {
    // Each list of keys matches the reads below it; a new setting needs both.
    asset::expectKeys(doc, {"applicationId", "links", "internetCheck", "ads"});
    asset::read(doc, "applicationId", s.applicationId, w);
    section(doc, "links", [&](const nlohmann::json& j) {
        asset::expectKeys(j, {"storeDetails", "developer", "privacy"});
        asset::read(j, "storeDetails", s.storeDetailsAddress, w);
        asset::read(j, "developer", s.developerPageAddress, w);
        asset::read(j, "privacy", s.privacyPageAddress, w);
    });
    section(doc, "internetCheck", [&](const nlohmann::json& j) {
        asset::expectKeys(j, {"address", "timeout", "maxBytes"});
        asset::read(j, "address", s.internetCheckAddress, w);
        // Read as doubles so that a value beyond a float or an integer is refused, not converted.
        double timeout = s.internetCheckTimeout;
        asset::read(j, "timeout", timeout, w);
        // An empty text means the value is accepted. The test has to come before the cast, because
        // converting a double outside the target type's range is undefined behaviour.
        if (std::string why = Web::timeoutProblem(timeout); !why.empty()) throw FieldError(why, ".timeout");
        s.internetCheckTimeout = static_cast<float>(timeout);
        double maxBytes = static_cast<double>(s.internetCheckMaxBytes);
        asset::read(j, "maxBytes", maxBytes, w);
        if (std::string why = Web::maxBytesProblem(maxBytes); !why.empty()) throw FieldError(why, ".maxBytes");
        s.internetCheckMaxBytes = static_cast<std::size_t>(maxBytes);
    });
    section(doc, "ads", [&](const nlohmann::json& j) {
        AdSettings& a = s.ads;
        asset::expectKeys(j, {"enabled", "appId", "bannerUnit", "interstitialUnits", "rewardedUnit", "network"});
        asset::read(j, "enabled", a.enabled, w);
        asset::read(j, "appId", a.appId, w);
        asset::read(j, "bannerUnit", a.bannerUnit, w);
        asset::read(j, "interstitialUnits", a.interstitialUnits, w);
        asset::read(j, "rewardedUnit", a.rewardedUnit, w);
        section(j, "network", [&](const nlohmann::json& n) {
            AdNetworkSettings& net = a.network;
            asset::expectKeys(n, {"initDelay", "loadDelay", "showDuration", "fill", "rewardWatched", "failingUnits"});
            asset::read(n, "initDelay", net.initDelay, w);
            asset::read(n, "loadDelay", net.loadDelay, w);
            asset::read(n, "showDuration", net.showDuration, w);
            asset::read(n, "fill", net.fill, w);
            asset::read(n, "rewardWatched", net.rewardWatched, w);
            asset::read(n, "failingUnits", net.failingUnits, w);
        });
    });
}

}  // namespace

Settings::Settings(World& world) : path_(world.dataDir() + "/settings.json") {
    if (!std::filesystem::exists(path_)) {
        world.log().warningf("no settings file {}: ads and links are off", path_);
        return;
    }
    // A separate object takes the values, as a throw half way through would otherwise leave some
    // of them set.
    SettingValues read;
    try {
        readAll(read, readJsonFile(path_), world);
    } catch (const SceneError& e) {
        world.log().errorf("{}; ads and links are off", e.what());
        return;
    } catch (const FieldError& e) {
        world.log().errorf("{}: ${}: {}; ads and links are off", path_, e.where(), e.what());
        return;
    } catch (const nlohmann::json::exception& e) {
        // These errors are logged without a field path, so the message names only the document
        // root, $.
        world.log().errorf("{}: $: {}; ads and links are off", path_, plainJsonMessage(e.what()));
        return;
    }
    static_cast<SettingValues&>(*this) = std::move(read);
    loaded_ = true;
}

}  // namespace eng
