/*
 * Tests the preference store against real SQLite files in temporary folders, and once in memory.
 * Values set through a world reach the file when a frame ends; a store used on its own is flushed.
 * Most tests then open a second store on the same path, since the first would also answer from
 * values it merely holds. The failure tests damage, lock or write-protect the file, and check that
 * the game still gets values, that the log has one line rather than one per frame, and that the
 * user's data is left intact.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Prefs.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Another program's connection to the same file.
struct OtherConnection {
    sqlite3* db = nullptr;
    explicit OtherConnection(const std::string& file) { sqlite3_open(file.c_str(), &db); }
    // Closing rolls back a transaction still open, so the lock goes with the object.
    ~OtherConnection() { sqlite3_close(db); }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

// Sorted because a directory is listed in no set order, and the tests compare by position.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode keeps the bytes exact for comparing a damaged file with its moved copy.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A store holding Dollars = 1500, closed again.
void writeHealthyStore(const std::string& file) {
    eng::Log log;
    eng::Prefs p(file, log);
    p.setInt("Dollars", 1500);
    p.setString("Name", "Alex");
    // A failed ASSERT leaves only this helper, not the test that called it. The store closes on
    // return, so the caller finds the file unlocked.
    ASSERT_TRUE(p.flush());
}

TEST(Prefs, WritesReplaceAnyTypeAndWrongTypeReadsDefault) {
    eng::Log log;
    eng::Prefs p(":memory:", log);
    p.setInt("k", 3);
    EXPECT_EQ(p.getInt("k"), 3);
    // The stored int 3 is not converted for a float read; the caller's default comes back.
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
    // The sub folder does not exist yet, so the store has to create it.
    std::string file = dir.file("sub/prefs.sqlite3");
    // Quotes and SQL used as both key and value come back unchanged only if they are never read as
    // part of a statement.
    const std::string tricky = "it's \"quoted\"; DROP TABLE prefs; --";
    {
        auto w = test::makeWorld(file);
        w->prefs().setInt("Dollars", 1500);
        w->prefs().setFloat("G_Sound", 0.75f);
        w->prefs().setString(tricky, tricky);
        w->prefs().setInt("gone", 1);
        w->frame(test::kDt);  // the end of the frame writes the file
        // The row reached the file in the frame before, so this delete has to remove it there and
        // not merely drop a pending write.
        w->prefs().deleteKey("gone");
        w->frame(test::kDt);
        // A second process reading now sees the writes.
        eng::Log log;
        // The world is still open here, so the values must come from the file and not from a flush
        // at closing.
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
    struct Case {
        const char* name;
        void (*damage)(const std::string& file);
        const char* reason;
    } cases[] = {
        {"not a database", [](const std::string& f) { std::ofstream(f, std::ios::binary) << std::string(4096, 'x'); },
         "file is not a database"},
        // The table's own page (the second) overwritten: the header still reads as SQLite.
        {"corrupt", [](const std::string& f) {
             // Starts from a valid store so that only one page is bad and the file still passes
             // for a database when opened.
             writeHealthyStore(f);
             // Opening for both reading and writing keeps the rest of the file; output alone would
             // empty it.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096);
             io << std::string(4096, '\xff');
         },
         "malformed"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        std::string file = dir.file("prefs.sqlite3");
        c.damage(file);
        // Taken before the store opens the file, to compare with the copy set aside later.
        std::string damaged = readFile(file);
        auto w = test::makeWorld(file);
        EXPECT_EQ(w->prefs().getInt("Dollars", 7), 7) << c.name;
        EXPECT_EQ(w->log().count("is damaged"), 1u) << c.name;
        EXPECT_TRUE(w->log().contains(c.reason)) << c.name << ": " << w->log().lines().back().text;
        // Two files are expected, the fresh store and the damaged one. The plain name is a prefix
        // of the other and so sorts first, which puts the damaged one at names[1].
        std::vector<std::string> names = filesIn(dir.path());
        ASSERT_EQ(names.size(), 2u) << c.name;
        EXPECT_TRUE(names[1].starts_with("prefs.sqlite3.damaged-")) << c.name;
        EXPECT_EQ(readFile(dir.file(names[1])), damaged) << c.name;  // kept whole for whoever looks
        w->prefs().setInt("Dollars", 10);
        // The replacement store is a working one: this value goes to the file and is read back by
        // a second store.
        w->frame(test::kDt);
        eng::Log log;
        EXPECT_EQ(eng::Prefs(file, log).getInt("Dollars"), 10) << c.name;
    }
}

TEST(Prefs, AStoreLockedPastTheWaitIsLeftAloneAndNotKeptThisRun) {
    test::TempDir dir;
    std::string file = dir.file("prefs.sqlite3");
    writeHealthyStore(file);
    OtherConnection other(file);
    // An exclusive transaction shuts out other connections' writes and, with a rollback journal,
    // their reads as well.
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    {
        eng::Log log;
        // The last argument bounds the wait for the lock. It is short here so that opening gives
        // up while the other connection still holds on.
        eng::Prefs p(file, log, 50);
        EXPECT_FALSE(p.persistent());
        EXPECT_EQ(p.getInt("Dollars", 7), 7);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("stays locked by another program"), std::string::npos) << log.lines()[0].text;
        p.setInt("Dollars", 1);  // held for this run only
        EXPECT_EQ(p.getInt("Dollars"), 1);
        // With nothing to write to, flush reports success and adds no second log line.
        EXPECT_TRUE(p.flush());
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The other program goes on writing to the same file, under the same name.
    EXPECT_EQ(other.exec("UPDATE prefs SET value = 1600 WHERE key = 'Dollars'"), SQLITE_OK);
    EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
    // A locked file is not taken for a damaged one: it is neither renamed nor replaced.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"prefs.sqlite3"});
    eng::Log log;
    eng::Prefs p(file, log);
    // 1600 comes from the other program; the 1 set above was never written, not even after the
    // lock went.
    EXPECT_EQ(p.getInt("Dollars"), 1600);
    EXPECT_EQ(p.getString("Name"), "Alex");
    EXPECT_TRUE(log.lines().empty());
}

TEST(Prefs, AShortLockIsWaitedOut) {
    test::TempDir dir;
    std::string file = dir.file("prefs.sqlite3");
    writeHealthyStore(file);
    OtherConnection other(file);
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    // Opening the store below blocks this thread, so the lock has to be released from another one.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.exec("COMMIT");
    });
    eng::Log log;
    eng::Prefs p(file, log, 5000);
    // Joined before anything can leave the test: the thread uses other by reference, and
    // destroying a joinable thread ends the program.
    release.join();
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(p.getInt("Dollars"), 1500);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Prefs, AWriteBlockedByALockIsLoggedOnceAndLandsLater) {
    test::TempDir dir;
    std::string file = dir.file("prefs.sqlite3");
    writeHealthyStore(file);
    auto w = test::makeWorld(file);
    // This read shows that the store opened properly before the lock, so what fails below is
    // writing, not opening.
    ASSERT_EQ(w->prefs().getInt("Dollars"), 1500);
    OtherConnection other(file);
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    // Ten frames try and fail to write, yet the log gets one line. The last value set is 2009.
    for (int i = 0; i < 10; ++i) {
        w->prefs().setInt("Dollars", 2000 + i);
        w->frame(test::kDt);
    }
    EXPECT_EQ(w->log().count("cannot be written"), 1u);
    EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
    // Nothing new is set in this frame; the value held back is retried and lands, and the recovery
    // is logged once.
    w->frame(test::kDt);
    EXPECT_EQ(w->log().count("is written again"), 1u);
    EXPECT_EQ(w->log().count("cannot be written"), 1u);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"prefs.sqlite3"});
    eng::Log log;
    EXPECT_EQ(eng::Prefs(file, log).getInt("Dollars"), 2009);
}

TEST(Prefs, NulBytesInKeysAndValuesSurviveAReopen) {
    using namespace std::string_literals;
    test::TempDir dir;
    std::string file = dir.file("prefs.sqlite3");
    // The s suffix keeps a literal's full length, where a plain C string would stop at its first
    // NUL. Cut there, "a", "a\0b" and "a\0c" would be one key.
    const std::pair<std::string, std::string> entries[] = {
        {"a"s, "plain"s}, {"a\0b"s, "x\0y"s}, {"a\0c"s, "\0"s}, {"\0lead"s, "tail\0"s}, {"\0"s, ""s},
    };
    {
        auto w = test::makeWorld(file);
        for (auto& [k, v] : entries) w->prefs().setString(k, v);
        w->prefs().setInt("n\0int"s, 5);
        w->prefs().setString("gone\0x"s, "1");
        // Shares its start with the key above, so a delete that stopped at the NUL would take this
        // one instead.
        w->prefs().setString("gone"s, "stays");
        w->frame(test::kDt);
        w->prefs().deleteKey("gone\0x"s);  // only the key with the NUL goes
        w->frame(test::kDt);
    }
    eng::Log log;
    eng::Prefs p(file, log);
    for (auto& [k, v] : entries) {
        EXPECT_TRUE(p.hasKey(k)) << k.size();
        EXPECT_EQ(p.getString(k, "missing"), v) << k.size();
    }
    EXPECT_EQ(p.getInt("n\0int"s), 5);
    EXPECT_FALSE(p.hasKey("n"));
    EXPECT_FALSE(p.hasKey("gone\0x"s));
    EXPECT_EQ(p.getString("gone"), "stays");
}

TEST(Prefs, AnUnusableLocationLogsOnce) {
    // The store's folder would be a file: refused for any user, root included.
    test::TempDir dir;
    dir.write("plain-file", "not a folder");
    auto w = test::makeWorld(dir.file("plain-file/prefs.sqlite3"));
    for (int i = 0; i < 5; ++i) {
        w->prefs().setInt("Dollars", i);
        w->frame(test::kDt);
    }
    // The loop sets 0 to 4, and the last value can still be read though no file exists.
    EXPECT_EQ(w->prefs().getInt("Dollars"), 4);  // kept for this run
    EXPECT_FALSE(w->prefs().persistent());
    // Both counts are 1, so opening is reported once and the five frames add no write errors.
    EXPECT_EQ(w->log().count("preference store"), 1u);
    EXPECT_EQ(w->log().count("cannot be opened"), 1u);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"plain-file"});
    EXPECT_EQ(readFile(dir.file("plain-file")), "not a folder");
}

TEST(Prefs, AReadOnlyStoreIsReadAndItsWritesLoggedOnce) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
    test::TempDir ro;
    std::string file = ro.file("prefs.sqlite3");
    writeHealthyStore(file);
    fs::permissions(file, fs::perms::owner_read);
    // The folder loses its write permission too, so no journal or replacement file can be made
    // beside the store.
    fs::permissions(ro.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        auto w = test::makeWorld(file);
        EXPECT_EQ(w->prefs().getInt("Dollars"), 1500);
        for (int i = 0; i < 5; ++i) {
            w->prefs().setInt("Dollars", i);
            w->frame(test::kDt);
        }
        EXPECT_EQ(w->log().count("cannot be written"), 1u);
        EXPECT_EQ(w->log().count("preference store"), 1u);
    }
    // Lets the temporary folder be emptied again. The file itself stays read-only, and the store
    // below only reads it.
    fs::permissions(ro.path(), fs::perms::owner_all);
    eng::Log log;
    EXPECT_EQ(eng::Prefs(file, log).getInt("Dollars"), 1500);
}

TEST(Prefs, PathFollowsSettingThenEnvironmentThenDataHome) {
    EXPECT_EQ(eng::Prefs::resolvePath("/x/y.db"), "/x/y.db");
    // Copied into a string because the calls below change the environment that getenv points into.
    std::string old = getenv("MISSION_DRIVE_PREFS") ? getenv("MISSION_DRIVE_PREFS") : "";
    setenv("MISSION_DRIVE_PREFS", "/tmp/env.db", 1);
    EXPECT_EQ(eng::Prefs::resolvePath(""), "/tmp/env.db");
    // With the variable gone the choice falls through to the data folder, under which the store's
    // own folder and file name are added.
    unsetenv("MISSION_DRIVE_PREFS");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(eng::Prefs::resolvePath(""), "/tmp/xdg/mission-drive/prefs.sqlite3");
    if (!old.empty()) setenv("MISSION_DRIVE_PREFS", old.c_str(), 1);
}

}  // namespace
