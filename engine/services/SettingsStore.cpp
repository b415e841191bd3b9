#include "engine/services/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    void bind(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(stmt_); }
    std::string column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)))
                    : std::string();
    }
    std::string error() const { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

std::string timestamp() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

void SettingsStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (open(file_)) {
        persistent_ = true;
        return;
    }
    moveAside("cannot be opened or is corrupt");
    if (open(file_)) {
        persistent_ = true;
        return;
    }
    Log::error("settings store " + file_.string() + " cannot be made; settings are kept in memory only");
    open(":memory:");
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::exec(const char* sql) const {
    char* message = nullptr;
    int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        Log::error(std::string("settings store: ") + (message ? message : "error") + " in " + sql);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SettingsStore::open(const std::filesystem::path& file) {
    db_.reset();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        Log::error("settings store " + file.string() +
                   " cannot be opened: " + (raw ? sqlite3_errmsg(raw) : "?"));
        db_.reset();
        return false;
    }
    sqlite3_busy_timeout(db_.get(), 2000);
    // WAL keeps committed transactions through a kill; FULL syncs each commit for power loss too.
    bool ok =
        exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") &&
        exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    if (ok) {
        Statement check(db_.get(), "PRAGMA quick_check");
        ok = check.ok() && check.step() == SQLITE_ROW && check.column(0) == "ok";
        if (!ok) Log::error("settings store " + file.string() + " failed its integrity check");
    }
    if (!ok) db_.reset();
    return ok;
}

void SettingsStore::moveAside(const std::string& reason) {
    std::error_code ec;
    std::filesystem::path aside = file_;
    aside += ".corrupt-" + timestamp();
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".corrupt-" + timestamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec && std::filesystem::exists(file_)) {
        Log::error("settings store " + file_.string() + " " + reason +
                   " and cannot be moved aside: " + ec.message());
        return;
    }
    // The journal files belong to the old store; a new store must not replay them.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = file_;
        side += suffix;
        if (!std::filesystem::exists(side, ec)) continue;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::filesystem::rename(side, sideAside, ec);
    }
    Log::error("settings store " + file_.string() + " " + reason + "; moved aside to " + aside.string() +
               " and replaced by a new one");
}

bool SettingsStore::has(std::string_view key) const {
    Statement st(db_.get(), "SELECT 1 FROM settings WHERE key = ?1");
    if (!st.ok()) return false;
    st.bind(1, key);
    return st.step() == SQLITE_ROW;
}

std::optional<std::string> SettingsStore::get(std::string_view key) const {
    Statement st(db_.get(), "SELECT value FROM settings WHERE key = ?1");
    if (!st.ok()) {
        Log::error("settings store: cannot read " + std::string(key) + ": " + st.error());
        return std::nullopt;
    }
    st.bind(1, key);
    int rc = st.step();
    if (rc == SQLITE_ROW) return st.column(0);
    if (rc != SQLITE_DONE) Log::error("settings store: cannot read " + std::string(key) + ": " + st.error());
    return std::nullopt;
}

std::string SettingsStore::get(std::string_view key, std::string_view fallback) const {
    auto value = get(key);
    return value ? *value : std::string(fallback);
}

bool SettingsStore::set(std::string_view key, std::string_view value) {
    // Outside any explicit transaction each statement is committed on its own (autocommit).
    Statement st(db_.get(),
                 "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (st.ok()) {
        st.bind(1, key);
        st.bind(2, value);
        if (st.step() == SQLITE_DONE) return true;
    }
    Log::error("settings store: cannot write " + std::string(key) + ": " + st.error());
    return false;
}

bool SettingsStore::remove(std::string_view key) {
    Statement st(db_.get(), "DELETE FROM settings WHERE key = ?1");
    if (st.ok()) {
        st.bind(1, key);
        if (st.step() == SQLITE_DONE) return true;
    }
    Log::error("settings store: cannot delete " + std::string(key) + ": " + st.error());
    return false;
}

}  // namespace eng
