/*
 * Makes a short row of tiles pan endlessly: an end tile coming into view pulls the tile from the
 * opposite end round to its outer side. The tiles share the map's mapeItems, whose left-to-right
 * order tells each whether it is at an end, so the list and the positions must change together.
 */
#include "game/promo/bigmap/BM_Bg.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/promo/bigmap/BigMap.h"

namespace tt {
namespace {
eng::ComponentRegistration<BM_Bg> registration("BM_Bg");

void placeX(eng::Collider& tile, float x) {
    eng::Transform* t = tile.transform();
    eng::Vector3 p = t->position();
    p.x = x;
    t->setPosition(p);
}
}  // namespace

void BM_Bg::start() {
    coll = gameObject()->getComponent<eng::Collider>();
}

void BM_Bg::warnOnce(const std::string& why) {
    if (!warned_)
        eng::Log::warning("BM_Bg '" + gameObject()->name() + "': " + why + "; the ring does not move");
    warned_ = true;
}

void BM_Bg::onBecameVisible() {
    BigMap* map = BigMap::Of(*this);
    // Still empty if the tile is seen before start has run, hence the lookup.
    eng::Collider* self = coll ? coll.get() : gameObject()->getComponent<eng::Collider>();
    if (!map) return warnOnce("no map");
    if (!self) return warnOnce("no collider");
    auto& items = map->mapeItems;
    if (items.size() < 2) return warnOnce("the ring has fewer than two tiles");
    if (std::any_of(items.begin(), items.end(), [](const auto& h) { return !h; }))
        return warnOnce("a tile of the ring has no collider");
    const auto at = std::find_if(items.begin(), items.end(), [&](const auto& h) { return h.get() == self; });
    if (at == items.end()) return warnOnce("not in the ring");

    if (at == items.end() - 1) {
        eng::Handle<eng::Collider> first = items.front();
        items.erase(items.begin());
        items.push_back(first);
        // After the push this tile is second to last. If its right edge is at 30 and the moved
        // tile is 20 wide, the centre goes to 30 + 10 = 40.
        placeX(*first, items[items.size() - 2]->bounds().max().x + first->bounds().extents.x);
        eng::Log::info("BM_Bg: " + first->gameObject()->name() + " goes after " + gameObject()->name());
    } else if (at == items.begin()) {
        eng::Handle<eng::Collider> last = items.back();
        items.pop_back();
        items.insert(items.begin(), last);
        // The mirror case: a left edge at -10 and a half width of 10 give -20.
        placeX(*last, items[1]->bounds().min().x - last->bounds().extents.x);
        eng::Log::info("BM_Bg: " + last->gameObject()->name() + " goes before " + gameObject()->name());
    }
}

}  // namespace tt
