/*
 * Add and Finished only change the queue or the running set, then hand over to StartWaiting, which
 * is where a download begins.
 */
#include "game/promo/crosspromo/DownloadManager.h"

#include <algorithm>

namespace tt {

DownloadManager& DownloadManager::Instance() {
    return eng::Engine::current().service<DownloadManager>();
}

void DownloadManager::Add(std::shared_ptr<LoadableItem> item) {
    if (!item) return;
    queue_.push_back(std::move(item));
    StartWaiting();
}

void DownloadManager::StartWaiting() {
    if (starting_) return;
    starting_ = true;
    while (loading_.size() < static_cast<std::size_t>(MAX_THREADS) && !queue_.empty()) {
        std::shared_ptr<LoadableItem> item = std::move(queue_.front());
        queue_.pop_front();
        LoadableItem& ref = *item;
        Place place;
        place.item = std::move(item);
        place.loaded = ref.OnLoaded.subscribe([this](LoadableItem& done) { Finished(done); });
        place.failed = ref.OnFailed.subscribe([this](LoadableItem& done) { Finished(done); });
        loading_.push_back(std::move(place));
        // DoLoad comes last because an item may end inside the call. By then it must be in
        // `loading_` with both listeners attached, or Finished would miss it and its place would
        // stay taken; the loop then tests the size again and fills the freed place.
        ref.DoLoad();
    }
    starting_ = false;
}

void DownloadManager::Finished(LoadableItem& item) {
    auto it =
        std::find_if(loading_.begin(), loading_.end(), [&](const Place& p) { return p.item.get() == &item; });
    if (it == loading_.end()) return;
    loading_.erase(it);
    StartWaiting();
}

}  // namespace tt
