#pragma once
// The stored settings: string keys and string values in an SQLite file in the data folder. Each
// set or remove is its own committed transaction, so a crash never leaves a torn value. A store
// that cannot be opened or is corrupt is moved aside (kept for inspection), logged, and replaced.
#include <filesystem>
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

    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool has(std::string_view key) const;
    std::optional<std::string> get(std::string_view key) const;
    std::string get(std::string_view key, std::string_view fallback) const;
    // False (and a log line) when the write could not be committed; the old value then stays.
    bool set(std::string_view key, std::string_view value);
    bool remove(std::string_view key);

    const std::filesystem::path& file() const { return file_; }
    // False when even a fresh file could not be made and the store only lives in memory.
    bool persistent() const { return persistent_; }

private:
    bool open(const std::filesystem::path& file);
    void moveAside(const std::string& reason);
    bool exec(const char* sql) const;

    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> db_;
    bool persistent_ = false;
};

}  // namespace eng
