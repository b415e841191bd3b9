#include "game/promo/crosspromo/CPManager.h"

#include <algorithm>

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

std::shared_ptr<IconItem> CPManager::AppendIcon(const std::string& iconUrl) {
    auto it = icons.find(iconUrl);
    if (it == icons.end()) {
        auto item = std::make_shared<IconItem>(iconUrl);
        icons.emplace(iconUrl, item);
        iconQueue.push_back(item);
        return item;
    }
    std::shared_ptr<IconItem> item = it->second;
    // A failed item waits for its next request, which queues it again: one more try per request,
    // never a loop. (A failed item is never in the queue; it may still hold its working place
    // until this frame's update lets it go.)
    if (item->failed) {
        std::erase(workingPool, item);
        item->failed = false;
        iconQueue.push_back(item);
    }
    return item;
}

void CPManager::update() {
    while (workingPool.size() < static_cast<std::size_t>(MAX_THREADS) && !iconQueue.empty()) {
        std::shared_ptr<IconItem> item = std::move(iconQueue.front());
        iconQueue.pop_front();
        workingPool.push_back(item);
        item->Start();
    }
    std::erase_if(workingPool,
                  [](const std::shared_ptr<IconItem>& item) { return item->isReady || item->failed; });
}

}  // namespace tt
