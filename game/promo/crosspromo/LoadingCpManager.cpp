#include "game/promo/crosspromo/LoadingCpManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tt {

namespace {
eng::ComponentRegistration<LoadingCpManager> registration("LoadingCpManager");

class LoadingCpManagerSlot final : public eng::EngineService {
public:
    explicit LoadingCpManagerSlot(eng::Engine&) {}
    eng::Handle<LoadingCpManager> manager;
};
}  // namespace

LoadingCpManager* LoadingCpManager::Instance() {
    return eng::Engine::current().service<LoadingCpManagerSlot>().manager.get();
}

void LoadingCpManager::awake() {
    eng::Engine::current().service<LoadingCpManagerSlot>().manager = this;
    eng::dontDestroyOnLoad(gameObject());
}

void LoadingCpManager::DoInit() {
    if (inited_) return;
    inited_ = true;
    eng::Log::info("LoadingCpManager: started (no promotion list is loaded yet)");
}

}  // namespace tt
