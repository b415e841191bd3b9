/*
 * Gives a test its own folder and goes through the app's settings store to seed and read records,
 * so the tests use the same storage as the program.
 */
#include "DataFolder.h"

#include "engine/services/SettingsStore.h"
#include "support/FreshDir.h"

namespace reltest {

DataFolder::DataFolder() : dir_(testsupport::freshDir("tt-reliability")) {}

DataFolder::~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path DataFolder::settingsFile() const {
    return dir_ / eng::SettingsStore::kFileName;
}

void DataFolder::store(const std::string& text, const std::string& key) const {
    // The store object lives only for this statement, so DataFolder holds none between calls.
    eng::SettingsStore(settingsFile()).set(key, text);
}

std::optional<std::string> DataFolder::stored(const std::string& key) const {
    return eng::SettingsStore(settingsFile()).get(key);
}

bool DataFolder::anyMovedAside() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

tt::MyDataInfo DataFolder::playedRecord(int piecesPerFloor) {
    tt::MyDataInfo info = tt::MyDataInfo::NewDefault();
    info.dataVersion = 1;
    info.firstInGame = false;
    info.beginnerLead = false;
    info.GetInRoom = 4;
    for (int floor = 1; floor <= 6; ++floor) {
        // Floor n maps to the value of Floor1 plus n - 1, so floor 3 is Floor1 + 2; this needs the
        // six floors to have consecutive enum values.
        auto& pieces = info.furnitureDatas[static_cast<tt::SceneNameType>(
            static_cast<int>(tt::SceneNameType::Floor1) + floor - 1)];
        for (int i = 0; i < piecesPerFloor; ++i) {
            tt::furnitureData piece;
            // The remainder keeps the type in range however many pieces are asked for, and the
            // factor 37 shifts the starting type from floor to floor.
            piece.furnitureType = (floor * 37 + i) % tt::furnitureData::kFurnitureTypeCount;
            piece.siteType = i % tt::furnitureData::kSiteTypeCount;
            piece.pos_W = eng::Vector3(0.5f * i - 4.0f, -1.25f, 0.0f);
            piece.parentPath = "Floor" + std::to_string(floor) + "/Room";
            piece.SortingOrder = 100 + i;
            piece.endBounds.center = piece.pos_W;
            piece.endBounds.size = eng::Vector3(1.5f, 2.0f, 0.1f);
            pieces.push_back(piece);
        }
    }
    return info;
}

}  // namespace reltest
