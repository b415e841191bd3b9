#pragma once
// The app's stored settings for one engine: the engine's SQLite settings store in the data folder,
// opened on first use. A write is committed at once when the store lets it; one that has to wait
// (the store locked by another program, a full disk) is tried again on later frames, never by
// holding up a frame.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/SettingsStore.h"

namespace tt {

class StoredSettings final : public eng::EngineService {
public:
    explicit StoredSettings(eng::Engine&);

    eng::SettingsStore& store() { return *store_; }
    static eng::SettingsStore& get() { return eng::Engine::current().service<StoredSettings>().store(); }

private:
    std::unique_ptr<eng::SettingsStore> store_;
};

}  // namespace tt
