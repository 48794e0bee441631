/*
 * Keeps preferences in memory and carries changes over to an SQLite table. Opening loads the whole
 * table into values_, so the getters never touch the file. Setters and deletes change values_ and
 * record the key in dirty_ or raise clearAll_; flush turns those records into one transaction, and
 * the destructor flushes a last time. If opening fails for good, db_ stays null and the settings
 * live only as long as the object.
 */
#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// These numbers are stored in the kind column, so renumbering them would make existing rows load
// as the wrong type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// A write at the end of a frame waits this long for another program's lock; a
// failed write is tried again next frame, so the frame should not stall on it.
constexpr int kFrameWaitMs = 10;

// Owns a prepared statement and finalizes it on scope exit. s must stay declared before rc:
// members initialize in that order, and the other way round the null would overwrite the pointer
// that prepare stored.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    int rc;
    Stmt(sqlite3* db, const char* sql) : rc(sqlite3_prepare_v2(db, sql, -1, &s, nullptr)) {}
    ~Stmt() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

// Text by its length: keys and values may hold NUL bytes.
std::string columnText(sqlite3_stmt* s, int col) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length.
    const unsigned char* t = sqlite3_column_text(s, col);
    if (!t) return {};
    return std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
}
}  // namespace

std::string Prefs::resolvePath(const std::string& configured) {
    if (!configured.empty()) return configured;
    // A variable set to an empty string counts as unset, here and below.
    if (const char* env = std::getenv("MISSION_DRIVE_PREFS"); env && *env) return env;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local/share";
    else base = fs::temp_directory_path();
    return (base / "mission-drive" / "prefs.sqlite3").string();
}

Prefs::Prefs(std::string path, Log& log, int lockWaitMs)
    : path_(std::move(path)), log_(log), lockWaitMs_(lockWaitMs) {
    Opened r = openAndLoad();
    // Only damage earns a second try, on a new file; an in-memory store has no file to move.
    if (r == Opened::Damaged && path_ != ":memory:") {
        moveAside(failure_);
        r = openAndLoad();
    }
    if (r == Opened::Ok) return;
    const char* what = r == Opened::Locked   ? "stays locked by another program; the file is left as it is and"
                       : r == Opened::Damaged ? "is unusable even after moving the damaged file aside;"
                                              : "cannot be opened;";
    log_.errorf("preference store {} {} settings this run will not be kept ({})", path_, what, failure_);
    close();
    // A load that broke off midway may have left some rows here; clearing them makes the run start
    // from defaults rather than from a partial set.
    values_.clear();
}

Prefs::~Prefs() {
    // The last write waits as long as opening would.
    if (db_) sqlite3_busy_timeout(db_, lockWaitMs_);
    // No later frame can try again, so changes that fail to be written here are lost.
    flush();
    close();
}

// May be called repeatedly. Statements have to be finalized first, as sqlite3_close refuses while
// one is open; the Stmt locals see to that by leaving scope.
void Prefs::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

Prefs::Opened Prefs::openAndLoad() {
    // SQLite's busy handler already waits within an attempt; the attempts
    // outlast a lock that another program takes again right after freeing it.
    for (int attempt = 1;; ++attempt) {
        Opened r = tryOpen();
        if (r != Opened::Locked || attempt >= kOpenAttempts) return r;
    }
}

Prefs::Opened Prefs::failed(int rc) {
    // The message is copied before close() frees the connection that holds it.
    failure_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    close();
    // The low byte is the primary result code; extended codes add detail above it, so 261 (a kind
    // of busy) becomes 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Opened::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Opened::Locked;
        default: return Opened::Failed;
    }
}

Prefs::Opened Prefs::tryOpen() {
    close();
    if (path_ != ":memory:") {
        std::error_code ec;
        fs::path dir = fs::path(path_).parent_path();
        // The error code is dropped on purpose: if the directory is missing, the open below fails
        // and reports it.
        if (!dir.empty()) fs::create_directories(dir, ec);
    }
    if (int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); rc != SQLITE_OK)
        return failed(rc);
    // The long wait covers the schema and the load; once they succeed, the short frame wait
    // replaces it.
    sqlite3_busy_timeout(db_, lockWaitMs_);
    const char* schema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
    // SQLite reads the file lazily, so a damaged file usually shows up here and not in the open
    // call.
    if (int rc = sqlite3_exec(db_, schema, nullptr, nullptr, nullptr); rc != SQLITE_OK) return failed(rc);
    if (int rc = loadAll(); rc != SQLITE_OK) return failed(rc);
    sqlite3_busy_timeout(db_, kFrameWaitMs);
    return Opened::Ok;
}

int Prefs::loadAll() {
    values_.clear();
    Stmt st(db_, "SELECT key, kind, value FROM prefs");
    if (!st) return st.rc;
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        // IF NOT EXISTS leaves an existing prefs table as it is, and its key column may allow
        // NULL.
        if (sqlite3_column_type(st.s, 0) == SQLITE_NULL) continue;
        std::string key = columnText(st.s, 0);
        switch (sqlite3_column_int(st.s, 1)) {
            case kInt: values_[key] = sqlite3_column_int(st.s, 2); break;
            case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(st.s, 2)); break;
            case kString: values_[key] = columnText(st.s, 2); break;
            default: break;  // a kind this version does not know: leave it be
        }
    }
    // SQLITE_DONE is the normal end of the rows; another code means the load stopped partway.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void Prefs::moveAside(const std::string& reason) {
    close();
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = path_ + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    // These side files belong to the damaged database; SQLite could apply a leftover one to the
    // new file created at the same path.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignore;
        fs::remove(path_ + suffix, ignore);
    }
    if (ec)
        log_.errorf("preference store {} is damaged ({}) and could not be moved aside ({}); starting from defaults",
                    path_, reason, ec.message());
    else
        log_.errorf("preference store {} is damaged ({}); moved it to {} and starting from defaults", path_, reason, aside);
}

// The stored type has to match exactly: a value written by setFloat gives the fallback here, with
// no conversion. getFloat and getString work the same way.
int Prefs::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Prefs::getString(std::string_view key, std::string fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::set(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), std::move(v)).first;
    else it->second = std::move(v);
    // The key alone is recorded; flush looks up the value then, so several sets in one frame cost
    // one write.
    dirty_.insert(it->first);
}

void Prefs::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The key is copied before erase, which destroys the string it refers to. A dirty key missing
    // from values_ tells flush to delete the row.
    dirty_.insert(it->first);
    values_.erase(it);
}

void Prefs::deleteAll() {
    values_.clear();
    // Earlier changes no longer matter once the table is emptied. Keys set after this call become
    // dirty again, and flush writes them after the delete.
    dirty_.clear();
    clearAll_ = true;
}

bool Prefs::flush() {
    if (!db_ || (dirty_.empty() && !clearAll_)) return true;
    auto failWith = [&](const char* what) {
        // Copied first, since the ROLLBACK below replaces the connection's error message.
        std::string why = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!writeFailing_)
            log_.errorf("preference store {} cannot be written ({} failed: {}); changes are kept and tried again",
                        path_, what, why);
        writeFailing_ = true;
        return false;
    };
    // IMMEDIATE takes the write lock at the start, so another program's lock is met here and not
    // halfway through the writes.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failWith("begin");
    if (clearAll_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failWith("delete all");
    Stmt put(db_, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    Stmt del(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!put || !del) return failWith("prepare");
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* s = it == values_.end() ? del.s : put.s;
        // A stepped statement must be reset before it can be bound again, and a reset alone keeps
        // the old bindings.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Value& v = it->second;
            if (auto* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int(s, 3, *i);
            } else if (auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(s, 2, kFloat);
                // Each float fits a double exactly, so the cast back in loadAll restores the same
                // value.
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const std::string& str = std::get<std::string>(v);
                sqlite3_bind_int(s, 2, kString);
                sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE) return failWith("write");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failWith("commit");
    // Pending changes are forgotten only after the commit, so a failure at an earlier step leaves
    // them for the next flush.
    dirty_.clear();
    clearAll_ = false;
    if (writeFailing_) log_.infof("preference store {} is written again", path_);
    writeFailing_ = false;
    return true;
}

}  // namespace eng
