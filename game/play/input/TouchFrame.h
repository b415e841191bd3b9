#pragma once
// The touch router of the rooms: once a frame it hands each beginning touch either to the
// touchable item under it (the item then belongs to that finger until it lifts) or to the camera
// pan, and releases items whose finger has ended, with a click when the finger did not move.
// It also holds the screen zones that start the edge scroll of a carried item.
//
// Handlers raised while it walks its items may enable or disable items (or release them by
// themselves): the walk goes over a copy of the list, skips items that are no longer registered
// and tests each item's finger when it reaches it, so every finger is released exactly once.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class TouchItem;

class TouchFrame final : public MonoSingleton<TouchFrame> {
public:
    // Every enabled touchable item, in the order they were enabled.
    std::vector<eng::Handle<TouchItem>> touchItems;
    // Items that hold a finger; code that releases a finger by itself decrements it.
    int fingerCount = 0;
    // Edge-scroll zones in screen pixels, from the screen width read when the router starts.
    float left_Area_S = 0;
    float right_Area_S = 0;
    float centerX_S = 0;
    int touchCount = 0;
    bool touchItemCanUse = true;

    void SetTouchItemCanUse(bool canUse) { touchItemCanUse = canUse; }

    // The router when one exists, without making one (for disable and destroy paths, which
    // may run while the engine shuts down).
    static TouchFrame* Existing();

    // Called by TouchItem's enable and disable hooks.
    void Register(TouchItem* item);
    void Unregister(TouchItem* item);
    bool IsRegistered(const TouchItem* item) const;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void touchBegan(const eng::Touch& touch);
    void touchEnded(const eng::Touch& touch);
    void releaseAll();
};

}  // namespace tt
