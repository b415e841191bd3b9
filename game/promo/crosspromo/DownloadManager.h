#pragma once
// Runs at most MAX_THREADS downloads at once; later ones wait in a first-in-first-out queue. A
// download's place is freed when it ends, loaded or failed, and the next waiting item starts at
// once. One manager per engine.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "game/promo/crosspromo/LoadableItem.h"

namespace tt {

class DownloadManager final : public eng::EngineService {
public:
    static constexpr int MAX_THREADS = 3;

    explicit DownloadManager(eng::Engine&) {}
    static DownloadManager& Instance();

    // Starts the item now, or queues it when every place is taken.
    void Add(std::shared_ptr<LoadableItem> item);

    std::size_t loadingCount() const { return loading_.size(); }
    std::size_t queuedCount() const { return queue_.size(); }

private:
    struct Place {
        std::shared_ptr<LoadableItem> item;
        eng::Subscription loaded;
        eng::Subscription failed;
    };
    void StartWaiting();
    void Finished(LoadableItem& item);

    std::vector<Place> loading_;
    std::deque<std::shared_ptr<LoadableItem>> queue_;
    // Set while StartWaiting runs, so an item that ends inside its own DoLoad frees its place
    // without starting the next one from inside that call.
    bool starting_ = false;
};

}  // namespace tt
