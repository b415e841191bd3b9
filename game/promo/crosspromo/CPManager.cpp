#include "game/promo/crosspromo/CPManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tt {

namespace {
eng::ComponentRegistration<CPManager> registration("CPManager");

// The run's manager; a handle, so a destroyed manager reads as none.
class CPManagerSlot final : public eng::EngineService {
public:
    explicit CPManagerSlot(eng::Engine&) {}
    eng::Handle<CPManager> manager;
};
}  // namespace

CPManager* CPManager::instance() {
    return eng::Engine::current().service<CPManagerSlot>().manager.get();
}

void CPManager::awake() {
    eng::Engine::current().service<CPManagerSlot>().manager = this;
    eng::dontDestroyOnLoad(gameObject());
}

void CPManager::DoInit() {
    if (inited_) return;
    inited_ = true;
    eng::Log::info("CPManager: started (no promotion configuration is loaded yet)");
}

}  // namespace tt
