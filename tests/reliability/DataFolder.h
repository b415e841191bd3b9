#pragma once
// A data folder for one run of the program, seeded with a save record the way a child's earlier
// launches would have left it, and read back afterwards.
#include <filesystem>
#include <optional>
#include <string>

#include "game/framework/save/MyDataInfo.h"

namespace reltest {

class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path settingsFile() const;

    // Stores `text` under a settings key, as the app would have.
    void store(const std::string& text, const std::string& key = "data") const;
    std::optional<std::string> stored(const std::string& key = "data") const;
    // Whether any settings file was moved aside.
    bool anyMovedAside() const;

    // A record of a child who has played for a while: lobby entries and furniture on every floor
    // (piecesPerFloor each), in the app's own text form.
    static tt::MyDataInfo playedRecord(int piecesPerFloor = 3);

private:
    std::filesystem::path dir_;
};

}  // namespace reltest
