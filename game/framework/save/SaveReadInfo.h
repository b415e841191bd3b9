#pragma once
// Owner of the one in-memory save record. The record is read once per launch (at the first use of
// DataInfo, or when the instance is resolved) and then only the in-memory copy is used; every
// CreateJson writes the whole record under the settings key "data". A first launch (no key) makes
// and stores the default record. Text that cannot be read at all is kept aside under its own key
// and replaced by a default record; entries that cannot be read are skipped with a log line, and
// the text as it was is kept aside too, so nothing the player made is lost unseen. When the store
// cannot be read at all (locked by another program, failing), the launch plays from a default
// record that is never written over the stored one. Kept across engine scene loads; writes the
// record when it is disabled (the app quitting included).
#include <optional>
#include <string>

#include "game/framework/core/MonoSingleton.h"
#include "game/framework/save/MyDataInfo.h"

namespace tt {

class SaveReadInfo final : public MonoSingleton<SaveReadInfo> {
public:
    static constexpr const char* kDataKey = "data";
    // Kept-aside copies go under "data.unread.1", "data.unread.2", ...; an older copy is never
    // overwritten.
    static constexpr const char* kKeptAsidePrefix = "data.unread.";

    // For a script that starts in the building as it stands ("record": "tutorial-done") and the
    // in-process test worlds: a data folder without a save record gets the default record with
    // the first-run tutorial done; a folder that holds a record keeps it. A store that cannot be
    // read or written is left to the record's own handling.
    static void SeedTutorialDone();

    MyDataInfo& DataInfo();
    void SetDataInfo(MyDataInfo info);

    void ReadJson();
    void CreateJson();
    void CreateJson(MyDataInfo info);

    void Init() override;
    void onDisable() override;

private:
    void keepAside(const std::string& text);
    void write();

    std::optional<MyDataInfo> dataInfo;
};

}  // namespace tt
