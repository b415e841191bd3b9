#pragma once
// Everything the app remembers between launches except the floor pictures and the promotion
// cache. Stored as indented JSON whose keys are these fields, in this order. Reading is field by
// field: a field of the wrong type keeps its default, and a furniture entry that cannot be read
// (a key that is not a floor, a broken record) is skipped; every such skip is reported.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/core/SceneNameType.h"
#include "game/framework/save/furnitureData.h"

namespace tt {

class MyDataInfo {
public:
    int dataVersion = 0;
    std::optional<std::string> storeVersion_ios;
    bool firstInGame = false;
    int OpenGameTimes = 0;
    int GetInRoom = 0;
    std::map<SceneNameType, std::vector<furnitureData>> furnitureDatas;
    std::optional<std::vector<int>> unlockFloorID;
    bool beginnerLead = false;

    template <class F>
    void fields(F& f) {
        f("dataVersion", dataVersion);
        f("storeVersion_ios", storeVersion_ios);
        f("firstInGame", firstInGame);
        f("OpenGameTimes", OpenGameTimes);
        f("GetInRoom", GetInRoom);
        f("furnitureDatas", furnitureDatas);
        f("unlockFloorID", unlockFloorID);
        f("beginnerLead", beginnerLead);
    }

    // Far above any record the app writes (furniture of six floors is some tens of kilobytes).
    static constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;

    // The record of a first launch.
    static MyDataInfo NewDefault();
    // Adds one to a counter of the record, stopping at the largest int instead of overflowing.
    static void CountUp(int& counter);

    // Indented JSON text.
    std::string ToJson() const;

    enum class ReadResult {
        Read,        // every key read
        Partly,      // read, but some fields or entries were skipped (see `problems`)
        Unreadable,  // not JSON, or not a JSON object (the text "null" included): `out` untouched
    };
    // Fills a constructor-default record from `text`; keys the text lacks keep their defaults and
    // unknown keys are ignored. `problems` gets one line per skipped field or entry.
    static ReadResult FromJson(const std::string& text, MyDataInfo& out, std::vector<std::string>& problems);

    friend bool operator==(const MyDataInfo&, const MyDataInfo&) = default;
};

}  // namespace tt
