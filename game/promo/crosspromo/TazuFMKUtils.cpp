/*
 * Registers its hook while static objects are being initialised, so that LocalFileManager's DoInit
 * runs without any explicit call.
 */
#include "game/promo/crosspromo/TazuFMKUtils.h"

#include "engine/core/Engine.h"
#include "game/promo/crosspromo/LocalFileManager.h"

namespace tt {

const bool TazuFMKUtils::registered_ = (eng::Engine::addGlobalStartupHook(&TazuFMKUtils::Init), true);

void TazuFMKUtils::Init() {
    LocalFileManager::Instance().DoInit();
}

}  // namespace tt
