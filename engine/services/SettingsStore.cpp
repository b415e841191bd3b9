/*
 * Answers reads from a map in memory and mirrors changes to an SQLite table. The constructor opens
 * and reads the file, replacing it once if it is corrupt, and ends in a condition that decides
 * whether writes may go to the file. set and remove change the map at once, queue the change in
 * pending_ and, unless a retry time is still ahead, have writePending store the whole queue as one
 * transaction. A refusal leaves the queue intact and sets nextTry_; poll, flush, a later write or
 * the destructor tries again.
 */
#include "engine/services/SettingsStore.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        // The error stays in rc_, where step() and code() pass it on.
        if (rc_ != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    // The result of preparing when that failed, else of the last step.
    int code() const { return rc_; }
    void bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so `text` need not live until the step.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Without a statement this repeats the prepare error, so a caller may check the step result
    // alone.
    int step() { return rc_ = stmt_ ? sqlite3_step(stmt_) : rc_; }
    std::string column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        // The length is asked for after the text, because fetching the text can convert the value.
        // NULL reads as an empty string.
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)))
                    : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

bool isCorrupt(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isBusy(int code) {
    // The low byte of an extended code is the primary one: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string timestamp() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

void SettingsStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SettingsStore::SettingsStore(std::filesystem::path file) : SettingsStore(std::move(file), Options{}) {}

SettingsStore::SettingsStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(std::move(options)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Measured before open(), which creates a missing file. It later tells a store whose values
    // must be left alone from one that held nothing.
    const bool heldValues =
        std::filesystem::exists(file_, ec) && std::filesystem::file_size(file_, ec) > 0 && !ec;
    const std::string where = "settings store " + file_.string();

    Opened opened = open();
    if (opened == Opened::Corrupt) {
        if (!moveAside()) {
            db_.reset();
            condition_ = Condition::Unread;
            Log::error(where + ": settings are kept in memory for this run and the file is left as it is");
            return;
        }
        // One replacement is tried; if this open reports corruption too, it is handled like a
        // failed open below.
        opened = open();
        if (opened == Opened::Ok) Log::error(where + " is replaced by a new one");
    }
    switch (opened) {
        case Opened::Ok:
            condition_ = Condition::Ready;
            return;
        case Opened::Locked:
            Log::error(where + " is locked by another program; this run keeps its settings in memory and " +
                       "leaves the file as it is");
            break;
        case Opened::Corrupt:
        case Opened::Failed:
            Log::error(where + " cannot be opened; settings are kept in memory for this run" +
                       (heldValues ? " and the file is left as it is" : ""));
            break;
    }
    db_.reset();
    values_.clear();
    condition_ = heldValues ? Condition::Unread : Condition::MemoryOnly;
}

SettingsStore::~SettingsStore() {
    if (pending_.empty() || !persistent()) return;
    // A last try with the longer closeWait, made even when nextTry_ is still ahead.
    if (!writePending(options_.closeWait))
        Log::error("settings store " + file_.string() + ": " + std::to_string(pending_.size()) +
                   " writes could not be stored before closing; the file keeps its earlier values");
}

std::string SettingsStore::describe(int code) const {
    std::string text = sqlite3_errstr(code);
    if (db_) {
        // sqlite3_errmsg speaks of the latest call on this connection, so describe must run before
        // another call is made on it.
        const std::string detail = sqlite3_errmsg(db_.get());
        if (!detail.empty() && detail != text) text += " (" + detail + ")";
    }
    return text;
}

SettingsStore::Opened SettingsStore::open() {
    db_.reset();
    values_.clear();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   options_.vfs.empty() ? nullptr : options_.vfs.c_str());
    // SQLite can hand back a handle even when opening fails; owning it before the check closes it
    // and lets describe read its message.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        Log::error("settings store " + file_.string() + " cannot be opened: " + describe(rc));
        db_.reset();
        return isCorrupt(rc) ? Opened::Corrupt : Opened::Failed;
    }
    return readContents();
}

// Checks the file and reads every value. Only SQLite's own verdict (not a database, corrupt, a
// failed integrity check) makes the file count as corrupt; a lock or any other failure does not.
SettingsStore::Opened SettingsStore::readContents() {
    sqlite3* db = db_.get();
    const std::string where = "settings store " + file_.string();
    sqlite3_busy_timeout(db, static_cast<int>(options_.openWait.count()));
    auto verdict = [&](int code, const char* doing) {
        Log::error(where + ": " + doing + ": " + describe(code));
        if (isCorrupt(code)) return Opened::Corrupt;
        return isBusy(code) ? Opened::Locked : Opened::Failed;
    };
    {
        // quick_check returns the single row "ok" or rows of problems, of which the first is
        // enough. A lock shows up as an error code instead of a row.
        Statement check(db, "PRAGMA quick_check");
        const int rc = check.step();
        if (rc == SQLITE_ROW && check.column(0) != "ok") {
            Log::error(where + " failed its integrity check: " + check.column(0).substr(0, 200));
            return Opened::Corrupt;
        }
        if (rc != SQLITE_ROW) return verdict(rc, "cannot be checked");
    }
    // WAL keeps committed transactions through a kill; FULL syncs each commit for power loss too.
    // Switching to WAL needs the lock only when the file is not in WAL yet; a refusal is not fatal.
    if (const int rc =
            sqlite3_exec(db, "PRAGMA synchronous=FULL; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        if (isCorrupt(rc)) return verdict(rc, "cannot be set up");
        Log::warning(where + ": its journal mode stays as it is: " + describe(rc));
    }
    if (const int rc = sqlite3_exec(
            db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
            nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        return verdict(rc, "cannot be set up");
    Statement all(db, "SELECT key, value FROM settings");
    int rc = all.ok() ? all.step() : all.code();
    for (; rc == SQLITE_ROW; rc = all.step()) values_[all.column(0)] = all.column(1);
    if (rc != SQLITE_DONE) {
        // A read that breaks off halfway is discarded, so a partial set of values is not taken for
        // the whole store.
        values_.clear();
        return verdict(rc, "cannot be read");
    }
    return Opened::Ok;
}

bool SettingsStore::moveAside() {
    std::error_code ec;
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + timestamp();
    // rename can replace an existing file, so a free name is looked for: a second store set aside
    // in the same millisecond gets "-1" at its end.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".corrupt-" + timestamp() + "-" + std::to_string(n);
    }
    // The connection is closed first; otherwise it would keep the renamed file open.
    db_.reset();
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::error("settings store " + file_.string() +
                   " is corrupt and cannot be moved aside: " + ec.message());
        return false;
    }
    // The journal files belong to the old store; a new store must not replay them.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = file_;
        side += suffix;
        if (!std::filesystem::exists(side, ec)) continue;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::filesystem::rename(side, sideAside, ec);
        // A journal that cannot be renamed is deleted instead. What counts is that none stays
        // beside the new store, so the check below looks for the file and not at ec.
        if (ec) std::filesystem::remove(side, ec);
        if (std::filesystem::exists(side, ec)) {
            Log::error("settings store " + file_.string() + ": its old journal " + side.string() +
                       " cannot be moved aside");
            return false;
        }
    }
    Log::error("settings store " + file_.string() + " is corrupt; moved aside to " + aside.string());
    return true;
}

bool SettingsStore::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<std::string> SettingsStore::get(std::string_view key) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    return std::nullopt;
}

std::string SettingsStore::get(std::string_view key, std::string_view fallback) const {
    auto value = get(key);
    return value ? *value : std::string(fallback);
}

bool SettingsStore::set(std::string_view key, std::string_view value) {
    // Memory and queue change before any return, so reads see the value even when the file refuses
    // it. A second write to a waiting key replaces the first in the queue.
    values_.insert_or_assign(std::string(key), std::string(value));
    pending_.insert_or_assign(std::string(key), std::string(value));
    if (!persistent()) return false;
    // During a spell of refusals writes are only queued until nextTry_, so they do not each wait
    // for the lock. In Ready a write is tried at once.
    if (condition_ != Condition::Ready && std::chrono::steady_clock::now() < nextTry_) return false;
    return writePending(options_.writeWait);
}

bool SettingsStore::remove(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // Queued even if the key is not in memory; deleting a missing row is no error.
    pending_.insert_or_assign(std::string(key), std::nullopt);
    if (!persistent()) return false;
    if (condition_ != Condition::Ready && std::chrono::steady_clock::now() < nextTry_) return false;
    return writePending(options_.writeWait);
}

bool SettingsStore::flush() {
    if (!persistent()) return pending_.empty();
    // nextTry_ is not consulted, so an explicit flush tries during a spell of refusals too.
    return writePending(options_.writeWait);
}

void SettingsStore::poll() {
    if (pending_.empty() || !persistent() || std::chrono::steady_clock::now() < nextTry_) return;
    writePending(options_.writeWait);
}

bool SettingsStore::writePending(std::chrono::milliseconds wait) {
    if (pending_.empty()) return true;
    sqlite3* db = db_.get();
    if (!db) return false;
    // The timeout belongs to the connection and still has the value of the last open or write, so
    // it is set on each try.
    sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
    auto giveUp = [&](int code) {
        // The message is fetched before ROLLBACK, which would overwrite it. After a failed BEGIN,
        // or when SQLite has already rolled back by itself, autocommit is on and ROLLBACK is
        // skipped.
        const std::string message = describe(code);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        refused(code, message);
        return false;
    };
    // IMMEDIATE takes the write lock at the start, so another writer is met here and not halfway
    // through the queue.
    if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return giveUp(rc);
    // The queue stays untouched until COMMIT succeeds. It can be repeated whole, because both
    // statements leave the same rows when run twice.
    for (const auto& [key, value] : pending_) {
        Statement st(db, value ? "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value"
                               : "DELETE FROM settings WHERE key = ?1");
        if (!st.ok()) return giveUp(st.code());
        st.bind(1, key);
        if (value) st.bind(2, *value);
        if (const int rc = st.step(); rc != SQLITE_DONE) return giveUp(rc);
    }
    if (const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return giveUp(rc);
    const std::size_t stored = pending_.size();
    pending_.clear();
    if (condition_ != Condition::Ready) {
        Log::info("settings store " + file_.string() + ": the " + std::to_string(stored) +
                  " writes that waited are stored");
        condition_ = Condition::Ready;
    }
    return true;
}

void SettingsStore::refused(int code, const std::string& message) {
    const Condition next = isBusy(code) ? Condition::Busy : Condition::Refused;
    // The retry time moves on at each refusal, logged or not. With the default options a lock
    // holds off tries for 250 ms, other failures for 5000 ms.
    nextTry_ = std::chrono::steady_clock::now() +
               (next == Condition::Busy ? options_.busyRetry : options_.failedRetry);
    if (condition_ == next) return;  // logged when this spell began
    // Going from Busy to Refused or back counts as a new spell and is logged again.
    condition_ = next;
    const std::string where = "settings store " + file_.string();
    if (next == Condition::Busy)
        Log::warning(where +
                     " is locked by another program; writes wait in memory and are tried again later");
    else
        Log::error(where + " cannot be written (" + message +
                   "); the file is kept as it is, the app goes on from memory and tries again later");
}

}  // namespace eng
