#pragma once
// The key-value preference store: integers, floats and strings under string keys,
// kept in an SQLite file. Writes are batched and reach the file at the end of
// the frame (World::frame) and when the store closes.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace eng {

class Log;

class Prefs {
public:
    // How long one attempt to open waits for another program's lock, and how
    // many attempts are made before the run goes on without keeping settings.
    static constexpr int kLockWaitMs = 1000;
    static constexpr int kOpenAttempts = 3;

    // `path` ":memory:" keeps nothing on disk. A file SQLite reports as corrupt
    // or not a database is moved aside; any other failure leaves it alone.
    Prefs(std::string path, Log& log, int lockWaitMs = kLockWaitMs);
    ~Prefs();
    Prefs(const Prefs&) = delete;

    // The file to use: `configured` if set, else $MISSION_DRIVE_PREFS, else
    // $XDG_DATA_HOME/mission-drive/prefs.sqlite3 (~/.local/share when unset).
    static std::string resolvePath(const std::string& configured);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    void setInt(std::string_view key, int v) { set(key, v); }
    void setFloat(std::string_view key, float v) { set(key, v); }
    void setString(std::string_view key, std::string v) { set(key, std::move(v)); }
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes pending changes in one transaction; returns false on failure, keeping
    // the changes for the next try. The first failure of a run of failures is logged.
    bool flush();
    const std::string& path() const { return path_; }
    bool persistent() const { return db_ != nullptr && path_ != ":memory:"; }

private:
    using Value = std::variant<int, float, std::string>;
    enum class Opened { Ok, Damaged, Locked, Failed };
    void set(std::string_view key, Value v);
    Opened openAndLoad();
    Opened tryOpen();
    Opened failed(int rc);
    int loadAll();
    void close();
    void moveAside(const std::string& reason);

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    int lockWaitMs_;
    std::string failure_;        // SQLite's words for the last failure to open
    bool writeFailing_ = false;  // logged already; quiet until a write succeeds
};

}  // namespace eng
