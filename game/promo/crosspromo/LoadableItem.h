#pragma once
// Base of what the download manager fetches. The manager calls DoLoad when a place is free; the
// item reports its end through OnLoaded or OnFailed, and either frees the place for the next
// waiting item.
#include "engine/core/Event.h"

namespace tt {

class LoadableItem {
public:
    LoadableItem() = default;
    virtual ~LoadableItem() = default;
    LoadableItem(const LoadableItem&) = delete;
    LoadableItem& operator=(const LoadableItem&) = delete;

    eng::Event<LoadableItem&> OnLoaded;
    eng::Event<LoadableItem&> OnFailed;

    // Starts loading.
    virtual void DoLoad() = 0;
    void LoadedInternal() { OnLoaded.raise(*this); }

protected:
    void FailedInternal() { OnFailed.raise(*this); }
};

}  // namespace tt
