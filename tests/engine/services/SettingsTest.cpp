#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/services/Settings.h"

namespace {

TEST(Settings, ReadOnceFromTheDataFolder) {
    test::DataWorld d(R"({
        "applicationId": "com.example.game",
        "links": { "storeDetails": "https://store.example.com/details?id=", "privacy": "https://example.com/p" },
        "internetCheck": { "address": "http://example.com/", "timeout": 2.5 },
        "ads": { "enabled": true, "bannerUnit": "b", "interstitialUnits": ["i0", "i1"], "rewardedUnit": "r",
                 "network": { "loadDelay": 0.25, "fill": false, "failingUnits": { "i1": "No fill" } } } })");
    auto& s = d.world->service<eng::Settings>();
    EXPECT_TRUE(s.loaded());
    EXPECT_EQ(s.applicationId, "com.example.game");
    EXPECT_EQ(s.storeDetailsAddress, "https://store.example.com/details?id=");
    EXPECT_EQ(s.developerPageAddress, "");
    EXPECT_FLOAT_EQ(s.internetCheckTimeout, 2.5f);
    EXPECT_TRUE(s.ads.enabled);
    EXPECT_EQ(s.ads.interstitialUnits, (std::vector<std::string>{"i0", "i1"}));
    EXPECT_FLOAT_EQ(s.ads.network.loadDelay, 0.25f);
    EXPECT_FLOAT_EQ(s.ads.network.showDuration, 5.0f);  // not given: the default
    EXPECT_FALSE(s.ads.network.fill);
    EXPECT_EQ(s.ads.network.failingUnits.at("i1"), "No fill");
}

TEST(Settings, MalformedOrMissingFileLeavesEverythingOff) {
    struct Case {
        const char* text;
        const char* logFragment;
    } cases[] = {
        {R"({ "applicationId": "x", )", "settings.json: $: not valid JSON at byte"},
        {R"({ "internetCheck": { "address": "http://x/", "timeout": 1e400 } })",
         "settings.json: $.internetCheck.timeout: cannot be read at byte"},
        {R"({ "ads": { "network": { "initDelay": -1e300 } } })",
         "settings.json: $.ads.network.initDelay: number -1e+300 is beyond the range of a float"},
        {R"({ "ads": { "enabled": "yes" } })", "settings.json: $.ads.enabled: expected true or false"},
        {R"({ "ads": { "interstitialUnits": ["a", 3] } })", "settings.json: $.ads.interstitialUnits[1]: expected a string"},
        {R"({ "links": { "store": "https://x" } })", "settings.json: $.links.store: unknown key \"store\""},
        {"", "no settings file"},
    };
    for (const Case& c : cases) {
        test::DataWorld d(c.text);
        auto& s = d.world->service<eng::Settings>();
        EXPECT_FALSE(s.loaded()) << c.text;
        EXPECT_EQ(s.applicationId, "") << c.text;
        EXPECT_FALSE(s.ads.enabled) << c.text;
        EXPECT_EQ(s.privacyPageAddress, "") << c.text;
        EXPECT_EQ(d.world->log().count(c.logFragment), 1u) << c.text;
        EXPECT_TRUE(d.world->log().contains("ads and links are off")) << c.text;
    }
}

TEST(Settings, ShippedFileIsValid) {
    eng::WorldConfig c;
    c.prefsPath = ":memory:";
    eng::World w(c);  // the game's own data folder
    auto& s = w.service<eng::Settings>();
    EXPECT_TRUE(s.loaded()) << (w.log().lines().empty() ? "" : w.log().lines().back().text);
    EXPECT_FALSE(s.applicationId.empty());
    EXPECT_FALSE(s.ads.interstitialUnits.empty());
}

}  // namespace
