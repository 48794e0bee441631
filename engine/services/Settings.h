#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/services/Web.h"

namespace eng {

class World;

// How the local stand-in for the ad network behaves (seconds are real time).
struct AdNetworkSettings {
    float initDelay = 0.5f;     // until initialisation completes
    float loadDelay = 1.0f;     // until a load answers
    float showDuration = 5.0f;  // a shown ad closes by itself after this long
    bool fill = true;           // false: every load fails with "No fill"
    bool rewardWatched = true;  // the viewer watches a rewarded ad to its end
    std::map<std::string, std::string> failingUnits;  // unit id to the failure message of its loads
};

struct AdSettings {
    bool enabled = false;
    std::string appId;
    std::string bannerUnit;
    std::vector<std::string> interstitialUnits;
    std::string rewardedUnit;
    AdNetworkSettings network;
};

struct SettingValues {
    std::string applicationId;
    std::string storeDetailsAddress;  // the application identifier is appended to it
    std::string developerPageAddress;
    std::string privacyPageAddress;
    std::string internetCheckAddress;
    float internetCheckTimeout = 5.0f;  // seconds, within Web's bounds
    std::size_t internetCheckMaxBytes = Web::kDefaultMaxBytes;  // a longer answer fails the check
    AdSettings ads;
};

// The game's settings, read once from settings.json in the data folder:
//   { "applicationId": "...",
//     "links": { "storeDetails": "https://.../details?id=", "developer": "...", "privacy": "..." },
//     "internetCheck": { "address": "http://...", "timeout": 5, "maxBytes": 1048576 },
//     "ads": { "enabled": true, "appId": "...", "bannerUnit": "...", "interstitialUnits": [...],
//              "rewardedUnit": "...", "network": { "initDelay": 0.5, "loadDelay": 1, "showDuration": 5,
//                                                  "fill": true, "rewardWatched": true, "failingUnits": {} } } }
// A missing or malformed file leaves every value at its default (ads off, no
// addresses) with a log line saying why.
class Settings : public Service, public SettingValues {
public:
    explicit Settings(World& world);

    // False when the file was missing or malformed.
    bool loaded() const { return loaded_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool loaded_ = false;
};

}  // namespace eng
