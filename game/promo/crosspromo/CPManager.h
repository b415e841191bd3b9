#pragma once
// The cross-promotion manager of the start screen. It registers itself as the one manager of the
// run when created and keeps its object across engine scene loads; DoInit records that the
// start-up asked for it (loading the promotion configuration and the pages come with the
// cross-promotion work).
//
// It also owns the icon queue of every promotion page: AppendIcon gives one shared IconItem per
// URL for the whole run and queues it on first request. Each frame the manager starts queued
// items while fewer than MAX_THREADS are working, then lets go of those that are ready or failed,
// so icons already in the cache arrive MAX_THREADS a frame and the place of a download that
// arrives (or fails) is taken again the frame after.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/promo/crosspromo/IconItem.h"

namespace tt {

class CPManager : public eng::Behaviour {
public:
    using IconItem = tt::IconItem;
    static constexpr int MAX_THREADS = 3;

    // The manager created in the start scene, or nullptr when there is none (or it is gone).
    static CPManager* instance();

    // Starts the cross-promotion module; called once by the start-up.
    virtual void DoInit();
    bool inited() const { return inited_; }

    // The item for the URL, queued when first asked for (and again after a failed download).
    std::shared_ptr<IconItem> AppendIcon(const std::string& iconUrl);

    void awake() override;
    void update() override;

    std::unordered_map<std::string, std::shared_ptr<IconItem>> icons;
    std::deque<std::shared_ptr<IconItem>> iconQueue;
    std::vector<std::shared_ptr<IconItem>> workingPool;

private:
    bool inited_ = false;
};

}  // namespace tt
