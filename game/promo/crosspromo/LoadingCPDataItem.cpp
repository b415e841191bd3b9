/*
 * The constructor either gives up on the icon or takes a shared IconItem from CPManager; both the
 * ready and the waiting case then end in OnIconLoaded.
 */
#include "game/promo/crosspromo/LoadingCPDataItem.h"

#include "engine/core/Log.h"
#include "game/promo/crosspromo/CPManager.h"

namespace tt {

LoadingCPDataItem::LoadingCPDataItem(std::string newLink, const std::string& iconLink)
    : link(std::move(newLink)) {
    if (iconLink.empty()) return;  // no icon: the strip's picture stays
    if (!IsIconUrl(iconLink)) {
        eng::Log::warning("loading strip: the icon address '" + iconLink +
                          "' is not an http or https address; it is not asked for");
        return;
    }
    CPManager* manager = CPManager::instance();
    if (!manager) {
        eng::Log::warning("loading strip: no CPManager; the icon '" + iconLink + "' is not asked for");
        return;
    }
    iconItem = manager->AppendIcon(iconLink);
    // A shared icon may have been loaded earlier, and its OnLoaded will not be raised again.
    // Nobody can be listening to OnIconReady yet, so views look at `icon` first.
    if (iconItem->isReady) {
        OnIconLoaded();
        return;
    }
    iconListener_ = iconItem->OnLoaded.subscribe([this] { OnIconLoaded(); });
}

bool LoadingCPDataItem::IsIconUrl(const std::string& url) {
    const auto after = [&](const char* scheme) {
        const std::string prefix(scheme);
        return url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0;
    };
    return after("http://") || after("https://");
}

void LoadingCPDataItem::OnIconLoaded() {
    iconListener_.reset();
    if (!iconItem) return;
    icon = iconItem->sprite;
    iconItem.reset();
    OnIconReady.raise(*this, icon);
}

}  // namespace tt
