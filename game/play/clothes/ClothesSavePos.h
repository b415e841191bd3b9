#pragma once
// The clothes layout data: read once from the text asset "ClothesData" on first use, record by
// record. A record that is not complete and sound (a part key missing, a kind that is not 0 or 1,
// a sprite that "yifu" does not hold under that outfit, a position that is not two numbers) is
// left out with a log line naming the outfit and the key; the rest are read. Authoring writes the
// layout back as "ClothesData.json" in the data folder.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/framework/core/MonoSingleton.h"
#include "game/play/clothes/SerClothesData.h"

namespace tt {

class ClothesSavePos final : public MonoSingleton<ClothesSavePos> {
public:
    static constexpr const char* kAssetName = "ClothesData";
    static constexpr const char* kFileName = "ClothesData.json";

    // The layout, read at the first call; empty when the asset is missing or broken.
    const SerClothesData& DataInfo();
    // The outfit's record, or nullptr when the layout has none.
    const ClothesData* Find(const std::string& outfit);
    void ReadJson();
    // Replaces the layout with `info` when given and writes it whole to the data folder; false
    // (logged) when the file cannot be written.
    bool CreateJson(std::optional<SerClothesData> info = std::nullopt);
    // Adds the record of an outfit the layout does not hold yet (read first when not read yet);
    // false, changing nothing, when it holds one already.
    bool AddRecord(const std::string& outfit, ClothesData data);
    // Writes the whole layout (read first when not read yet) to `file`, replacing it atomically;
    // false (logged) when it cannot be written.
    bool WriteJson(const std::filesystem::path& file);

    // The layout from a parsed document, each bad record left out (logged).
    static SerClothesData FromJson(const nlohmann::json& document);
    static nlohmann::json ToJson(const SerClothesData& info);

private:
    std::optional<SerClothesData> dataInfo;
};

}  // namespace tt
