#include "game/framework/save/SaveReadInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/DataPaths.h"
#include "engine/services/SettingsStore.h"
#include "game/framework/save/StoredSettings.h"

namespace tt {

void SaveReadInfo::SeedTutorialDone() {
    eng::SettingsStore store(eng::DataPaths::dataDir() / eng::SettingsStore::kFileName);
    if (store.condition() != eng::SettingsStore::Condition::Ready || store.has(kDataKey)) return;
    MyDataInfo info = MyDataInfo::NewDefault();
    info.beginnerLead = false;
    if (store.set(kDataKey, info.ToJson()))
        eng::Log::info("a new data folder starts with the first-run tutorial done, as the script asks");
}
namespace {
eng::ComponentRegistration<SaveReadInfo> registration("SaveReadInfo");
}

MyDataInfo& SaveReadInfo::DataInfo() {
    if (!dataInfo) ReadJson();
    return *dataInfo;
}

void SaveReadInfo::SetDataInfo(MyDataInfo info) {
    dataInfo = std::move(info);
}

void SaveReadInfo::ReadJson() {
    eng::SettingsStore& settings = StoredSettings::get();
    if (!settings.contentsRead()) {
        // The stored record may well be there, only out of reach: it must not be replaced. The
        // store keeps whatever this launch writes in memory and leaves the file alone.
        eng::Log::error(
            "the save record cannot be read now; this launch plays from a new record and "
            "leaves the stored one as it is");
        dataInfo = MyDataInfo::NewDefault();
        return;
    }
    std::string text;
    if (auto stored = settings.get(kDataKey)) {
        text = std::move(*stored);
    } else {
        // First launch: the default record is stored, then read back like any stored text.
        dataInfo = MyDataInfo::NewDefault();
        text = dataInfo->ToJson();
        write();
    }
    MyDataInfo read;
    std::vector<std::string> problems;
    switch (MyDataInfo::FromJson(text, read, problems)) {
        case MyDataInfo::ReadResult::Read:
            dataInfo = std::move(read);
            return;
        case MyDataInfo::ReadResult::Partly:
            for (const auto& p : problems) eng::Log::error("save record: " + p);
            keepAside(text);
            dataInfo = std::move(read);
            return;
        case MyDataInfo::ReadResult::Unreadable:
            eng::Log::error("save record under \"data\" cannot be read; a new record is started");
            keepAside(text);
            dataInfo = MyDataInfo::NewDefault();
            write();
            return;
    }
}

void SaveReadInfo::CreateJson() {
    if (!dataInfo) ReadJson();
    write();
}

void SaveReadInfo::CreateJson(MyDataInfo info) {
    dataInfo = std::move(info);
    write();
}

// A write the store cannot take now waits in the store and is tried again; the store logs it.
void SaveReadInfo::write() {
    StoredSettings::get().set(kDataKey, dataInfo->ToJson());
}

void SaveReadInfo::keepAside(const std::string& text) {
    eng::SettingsStore& settings = StoredSettings::get();
    for (int n = 1; n < 10000; ++n) {
        const std::string key = kKeptAsidePrefix + std::to_string(n);
        if (settings.has(key)) continue;
        // Stored with the record that replaces it, or, if the store refuses it now, later with it.
        settings.set(key, text);
        eng::Log::error("the stored save record text is kept under \"" + key + "\"");
        return;
    }
    eng::Log::error("the unreadable save record text could not be kept aside");
}

void SaveReadInfo::Init() {
    eng::dontDestroyOnLoad(gameObject());
    MyDataInfo& info = DataInfo();
    if (info.dataVersion <= 0) info.dataVersion = 1;
}

void SaveReadInfo::onDisable() {
    CreateJson();
}

}  // namespace tt
