/*
 * Start hands the icon cache two callbacks, and the cache's answer comes back through OnIconLoaded
 * or OnIconFailed.
 */
#include "game/promo/crosspromo/IconItem.h"

#include "game/promo/crosspromo/LocalFileManager.h"

namespace tt {

void IconItem::Start() {
    failed = false;
    cachedFile = LocalFileManager::Instance().Get(id);
    // The callbacks hold the item weakly: an answer that comes after the last page let go of it is
    // dropped.
    std::weak_ptr<IconItem> weak = weak_from_this();
    cachedFile->GetIcon(
        [weak](const std::shared_ptr<eng::Sprite>& spr) {
            if (std::shared_ptr<IconItem> self = weak.lock()) self->OnIconLoaded(spr);
        },
        [weak] {
            if (std::shared_ptr<IconItem> self = weak.lock()) self->OnIconFailed();
        });
}

void IconItem::OnIconLoaded(const std::shared_ptr<eng::Sprite>& spr) {
    if (isReady) return;
    sprite = spr;
    // Set before the raise, so listeners already find the picture.
    isReady = true;
    OnLoaded.raise();
}

void IconItem::OnIconFailed() {
    failed = true;
}

}  // namespace tt
