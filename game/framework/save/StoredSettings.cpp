/*
 * Opens the settings store in the data folder and polls it at each frame's end, so waiting writes
 * get retried.
 */
#include "game/framework/save/StoredSettings.h"

#include "engine/services/DataPaths.h"

namespace tt {

StoredSettings::StoredSettings(eng::Engine& engine)
    : store_(
          std::make_unique<eng::SettingsStore>(eng::DataPaths::dataDir() / eng::SettingsStore::kFileName)) {
    engine.addStageHook(eng::FrameStage::EndOfFrame, [this] { store_->poll(); });
}

}  // namespace tt
