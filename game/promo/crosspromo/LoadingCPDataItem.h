#pragma once
// One app of the loading screen's strip: its store link and its icon. Made from a list entry, it
// asks the promotion icon queue for the icon at once, so every icon of the list starts loading as
// soon as the list arrives; when the icon is there, `icon` holds it and OnIconReady is raised once.
// An empty icon address asks for nothing; one that is not http(s), or a run without the
// cross-promotion manager, asks for nothing either (logged). The strip's picture then stays and
// the link still works.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/promo/crosspromo/IconItem.h"

namespace tt {

class LoadingCPDataItem {
public:
    LoadingCPDataItem(std::string link, const std::string& iconLink);
    LoadingCPDataItem(const LoadingCPDataItem&) = delete;
    LoadingCPDataItem& operator=(const LoadingCPDataItem&) = delete;

    std::string link;
    std::shared_ptr<eng::Sprite> icon;
    // The queue entry waited for; cleared when the icon has arrived.
    std::shared_ptr<IconItem> iconItem;
    eng::Event<const LoadingCPDataItem&, const std::shared_ptr<eng::Sprite>&> OnIconReady;

    // Whether `url` may be asked for: http or https only (a file address would read the data folder).
    static bool IsIconUrl(const std::string& url);

private:
    void OnIconLoaded();

    eng::Subscription iconListener_;
};

}  // namespace tt
