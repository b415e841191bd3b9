/*
 * Brings up the rating prompt on a still tap; a press that dragged the map ends here without
 * effect.
 */
#include "game/promo/bigmap/BM_HaoPing.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/promo/bigmap/BigMap.h"
#include "game/promo/links/GetHighPraise.h"

namespace tt {
namespace {
eng::ComponentRegistration<BM_HaoPing> registration("BM_HaoPing");
}

void BM_HaoPing::onMouseUpAsButton() {
    if (BigMap* map = BigMap::Of(*this); map && map->TapCounts()) GetHighPraise::HighPraise();
}

}  // namespace tt
