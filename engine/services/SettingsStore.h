#pragma once
// The stored settings: string keys and string values in an SQLite file in the data folder. Every
// value is read into memory when the store opens, and reads are answered from there. Each write
// is a committed transaction, so a crash never leaves a torn value.
//
// The file is only ever moved aside (kept for inspection) and replaced when SQLite says it is not
// a database or is corrupt. A store locked by another program is waited for briefly; when it
// still cannot be read, this run keeps its settings in memory and leaves the file alone. When
// writes are refused (locked, disk full, read-only, failing disk), they wait in memory, the app
// goes on, and they are tried again on later frames and once more when the store closes; each
// such spell is logged once. A write never waits more than a few milliseconds for a lock.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace eng {

class SettingsStore {
public:
    // The file name used in the data folder.
    static constexpr const char* kFileName = "settings.db";

    struct Options {
        std::chrono::milliseconds openWait{500};      // for a locked store at open
        std::chrono::milliseconds writeWait{5};       // for a lock, on each write during play
        std::chrono::milliseconds closeWait{1000};    // for the writes still waiting when the store closes
        std::chrono::milliseconds busyRetry{250};     // between tries while another program holds the lock
        std::chrono::milliseconds failedRetry{5000};  // between tries after a full disk or a refused write
        std::string vfs;                              // SQLite's file layer by name; empty: the default
    };

    // Where the store stands; see the header comment.
    enum class Condition {
        Ready,       // read, and writes go through
        Busy,        // another program holds the lock: writes wait
        Refused,     // the disk is full, the file read-only or failing: writes wait
        Unread,      // the file could not be read at open: this run lives in memory, the file is left alone
        MemoryOnly,  // no file could be opened or made at all
    };

    explicit SettingsStore(std::filesystem::path file);
    SettingsStore(std::filesystem::path file, Options options);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool has(std::string_view key) const;
    std::optional<std::string> get(std::string_view key) const;
    std::string get(std::string_view key, std::string_view fallback) const;
    // The value is set in memory at once. True when it is also committed to the file now; false
    // when it waits in memory for a later try (or, Unread and MemoryOnly, for good).
    bool set(std::string_view key, std::string_view value);
    bool remove(std::string_view key);

    // Tries the waiting writes now, in one transaction; true when none is left waiting.
    bool flush();
    // Once a frame: tries the waiting writes when the retry time of the last refusal has passed.
    void poll();

    Condition condition() const { return condition_; }
    // False when the file held values that could not be read (locked or failing at open): what
    // this run reads is then not what the file holds, and nothing of it is written there.
    bool contentsRead() const { return condition_ != Condition::Unread; }
    // True while writes can reach the file (now or after a wait).
    bool persistent() const { return condition_ != Condition::Unread && condition_ != Condition::MemoryOnly; }
    std::size_t pendingWrites() const { return pending_.size(); }

    const std::filesystem::path& file() const { return file_; }

private:
    enum class Opened { Ok, Corrupt, Locked, Failed };
    Opened open();
    Opened readContents();
    bool moveAside();
    bool writePending(std::chrono::milliseconds wait);
    void refused(int code, const std::string& message);
    std::string describe(int code) const;

    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::filesystem::path file_;
    Options options_;
    std::unique_ptr<sqlite3, Closer> db_;
    Condition condition_ = Condition::MemoryOnly;
    std::map<std::string, std::string, std::less<>> values_;
    // Writes not yet committed, by key; no value is a removal.
    std::map<std::string, std::optional<std::string>, std::less<>> pending_;
    std::chrono::steady_clock::time_point nextTry_{};
};

}  // namespace eng
