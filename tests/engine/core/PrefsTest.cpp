#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Prefs.h"
#include "support/TestWorld.h"

namespace {

TEST(Prefs, WritesReplaceAnyTypeAndWrongTypeReadsDefault) {
    eng::Log log;
    eng::Prefs p(":memory:", log);
    p.setInt("k", 3);
    EXPECT_EQ(p.getInt("k"), 3);
    EXPECT_FLOAT_EQ(p.getFloat("k", 9.5f), 9.5f);
    p.setString("k", "text");
    EXPECT_EQ(p.getInt("k", -1), -1);
    EXPECT_EQ(p.getString("k"), "text");
    p.setFloat("k", 0.25f);
    EXPECT_FLOAT_EQ(p.getFloat("k"), 0.25f);
    EXPECT_EQ(p.getString("k", "d"), "d");
    EXPECT_TRUE(p.hasKey("k"));
    p.deleteKey("k");
    EXPECT_FALSE(p.hasKey("k"));
    EXPECT_EQ(p.getInt("missing", 42), 42);
}

TEST(Prefs, ValuesSurviveARestartWithoutAnExplicitSave) {
    test::TempDir dir;
    std::string file = dir.file("sub/prefs.sqlite3");
    const std::string tricky = "it's \"quoted\"; DROP TABLE prefs; --";
    {
        auto w = test::makeWorld(file);
        w->prefs().setInt("Dollars", 1500);
        w->prefs().setFloat("G_Sound", 0.75f);
        w->prefs().setString(tricky, tricky);
        w->prefs().setInt("gone", 1);
        w->frame(test::kDt);  // the end of the frame writes the file
        w->prefs().deleteKey("gone");
        w->frame(test::kDt);
        // A second process reading now sees the writes.
        eng::Log log;
        eng::Prefs reader(file, log);
        EXPECT_EQ(reader.getInt("Dollars"), 1500);
        EXPECT_FALSE(reader.hasKey("gone"));
    }
    auto w = test::makeWorld(file);
    EXPECT_EQ(w->prefs().getInt("Dollars"), 1500);
    EXPECT_FLOAT_EQ(w->prefs().getFloat("G_Sound"), 0.75f);
    EXPECT_EQ(w->prefs().getString(tricky), tricky);
    w->prefs().deleteAll();
    w->frame(test::kDt);
    eng::Log log;
    eng::Prefs reader(file, log);
    EXPECT_FALSE(reader.hasKey("Dollars"));
}

TEST(Prefs, ADamagedFileIsMovedAsideAndDefaultsStart) {
    test::TempDir dir;
    std::string file = dir.file("prefs.sqlite3");
    dir.write("prefs.sqlite3", std::string(4096, 'x'));
    auto w = test::makeWorld(file);
    EXPECT_EQ(w->prefs().getInt("Dollars", 7), 7);
    EXPECT_TRUE(w->log().contains("is damaged"));
    bool aside = false;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        aside = aside || e.path().filename().string().starts_with("prefs.sqlite3.damaged-");
    EXPECT_TRUE(aside);
    w->prefs().setInt("Dollars", 10);
    w->frame(test::kDt);
    eng::Log log;
    EXPECT_EQ(eng::Prefs(file, log).getInt("Dollars"), 10);
}

TEST(Prefs, PathFollowsSettingThenEnvironmentThenDataHome) {
    EXPECT_EQ(eng::Prefs::resolvePath("/x/y.db"), "/x/y.db");
    std::string old = getenv("MISSION_DRIVE_PREFS") ? getenv("MISSION_DRIVE_PREFS") : "";
    setenv("MISSION_DRIVE_PREFS", "/tmp/env.db", 1);
    EXPECT_EQ(eng::Prefs::resolvePath(""), "/tmp/env.db");
    unsetenv("MISSION_DRIVE_PREFS");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(eng::Prefs::resolvePath(""), "/tmp/xdg/mission-drive/prefs.sqlite3");
    if (!old.empty()) setenv("MISSION_DRIVE_PREFS", old.c_str(), 1);
}

}  // namespace
