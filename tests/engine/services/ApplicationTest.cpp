#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServicesFixture.h"
#include "engine/core/Register.h"
#include "engine/services/Application.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An opener that writes how many arguments it got and each one, a line each.
struct UrlOpener : ::testing::Test {
    test::DataWorld d{R"({ "applicationId": "com.example.game" })"};
    eng::Application& app = d.world->service<eng::Application>();
    std::string record = d.dir.file("opened.txt");

    void SetUp() override {
        d.dir.write("opener", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/opened.txt\"\n");
        std::filesystem::permissions(d.dir.file("opener"), std::filesystem::perms::owner_all);
        app.setOpener(d.dir.file("opener"));
    }
};

TEST_F(UrlOpener, OpensAllowedAddressesAsOneVerbatimArgument) {
    // Shell syntax in the address must reach the opener untouched and run nothing.
    std::string url = "https://example.com/a?b=1;touch " + d.dir.file("pwned") + "&c=$(touch " + d.dir.file("pwned2") +
                      ")'\"`x` y";
    ASSERT_TRUE(app.openURL(url));
    EXPECT_EQ(app.waitForOpeners(), 1);
    EXPECT_EQ(slurp(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(d.dir.file("pwned")));
    EXPECT_FALSE(std::filesystem::exists(d.dir.file("pwned2")));

    for (std::string ok : {"http://example.com/", "HTTPS://EXAMPLE.COM", "market://details?id=com.example.game"}) {
        ASSERT_TRUE(app.openURL(ok)) << ok;
        app.waitForOpeners();
        EXPECT_EQ(slurp(record), "1\n" + ok + "\n");
    }
}

TEST_F(UrlOpener, RefusesEveryOtherForm) {
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "market://search?q=x",
                            "https://", "--help", "mailto:a@example.com", " https://example.com"}) {
        EXPECT_FALSE(app.openURL(bad)) << bad;
        EXPECT_EQ(app.waitForOpeners(), 0) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_EQ(d.world->log().count("refusing to open"), 9u);
}

TEST_F(UrlOpener, MissingOpenerIsReported) {
    app.setOpener("mission-drive-no-such-opener");
    EXPECT_FALSE(app.openURL("https://example.com/"));
    EXPECT_TRUE(d.world->log().contains("no URL opener \"mission-drive-no-such-opener\" on this system"));
}

// Quits from its update; the rest of the frame still runs.
struct Quitter : eng::Behaviour {
    bool lateRan = false;
    void update() override { world().service<eng::Application>().quit(); }
    void lateUpdate() override { lateRan = world().quitRequested(); }
};

TEST(ApplicationQuit, EndsAfterTheFrameAndTheIdentifierIsASetting) {
    test::DataWorld d(R"({ "applicationId": "com.example.game" })");
    auto* q = d.world->createObject("q")->addComponent<Quitter>();
    EXPECT_FALSE(d.world->quitRequested());
    d.world->frame(test::kDt);
    EXPECT_TRUE(q->lateRan);
    EXPECT_TRUE(d.world->quitRequested());
    EXPECT_EQ(d.world->service<eng::Application>().identifier(), "com.example.game");
}

}  // namespace
