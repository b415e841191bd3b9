/*
 * Sets an available icon bobbing at start and passes its itemName to the shared app table at a
 * tap; an icon without isDownload loses its colliders instead.
 */
#include "game/promo/bigmap/MapItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/PlatformInfo.h"
#include "engine/tween/Tweens.h"
#include "game/promo/bigmap/BigMap.h"
#include "game/promo/bigmap/MyGameAdress.h"

namespace tt {
namespace {
eng::ComponentRegistration<MapItem> registration("MapItem");

// The size test must come first: with a text shorter than the suffix the subtraction would wrap.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

void MapItem::start() {
    if (!isDownload) {
        if (auto* c = gameObject()->getComponent<eng::Collider>()) c->setEnabled(false);
        if (auto* c = gameObject()->getComponent<eng::Collider2D>()) c->setEnabled(false);
        return;
    }
    // The target is relative to the placed height: from y 2.0 the icon eases to 2.3 and the yoyo
    // brings it back.
    bob_ = eng::Tweens::moveLocalY(transform(), transform()->localPosition().y + kBobHeight, kBobSeconds)
               .setEase(eng::Ease::InOutSine)
               .setLoops(-1, eng::LoopType::Yoyo);
}

void MapItem::onMouseUpAsButton() {
    BigMap* map = BigMap::Of(*this);
    if (!isDownload || !map || !map->TapCounts()) return;
    // The dot belongs to the suffix, so an id ending in "xhuawei" takes the Android link.
    MyGameAdress::Open(itemName, endsWith(eng::PlatformInfo::packageId(), ".huawei"));
}

}  // namespace tt
