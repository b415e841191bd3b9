#pragma once
// Test helper: another connection to a settings store's file that holds its lock, as another
// program would: a writer in the middle of a transaction, or (exclusiveMode) one that keeps even
// readers out.
#include <sqlite3.h>

#include <filesystem>

namespace testsupport {

class StoreLock {
public:
    StoreLock(const std::filesystem::path& file, bool exclusiveMode) {
        sqlite3_open(file.c_str(), &db_);
        if (exclusiveMode) exec("PRAGMA locking_mode=EXCLUSIVE");
        exec("BEGIN EXCLUSIVE");
        exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        exec(
            "INSERT INTO settings (key, value) VALUES ('holder', 'x') "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    }
    ~StoreLock() { release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Gives the lock up without changing the file.
    void release() {
        if (!db_) return;
        exec("ROLLBACK");
        sqlite3_close(db_);
        db_ = nullptr;
    }
    bool ok() const { return ok_; }

private:
    void exec(const char* sql) {
        ok_ = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK && ok_;
    }
    sqlite3* db_ = nullptr;
    bool ok_ = true;
};

}  // namespace testsupport
