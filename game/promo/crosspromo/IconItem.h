#pragma once
// One promotion icon as the pages see it: shared by every page that shows the URL, started by
// the cross-promotion manager's icon queue. It asks the icon cache for its picture; once the
// picture is there, `sprite` and `isReady` are set and OnLoaded is raised, once. A failed
// download marks it `failed` (OnLoaded is not raised); asking for the URL again queues it again.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/promo/crosspromo/CachedFile.h"

namespace tt {

class IconItem : public std::enable_shared_from_this<IconItem> {
public:
    explicit IconItem(std::string url) : id(std::move(url)) {}
    IconItem(const IconItem&) = delete;
    IconItem& operator=(const IconItem&) = delete;

    std::string id;
    std::shared_ptr<CachedFile> cachedFile;
    std::shared_ptr<eng::Sprite> sprite;
    bool isReady = false;
    bool failed = false;
    eng::Event<> OnLoaded;

    // Looks the URL up in the cache and asks for its icon.
    void Start();
    void OnIconLoaded(const std::shared_ptr<eng::Sprite>& spr);

private:
    void OnIconFailed();
};

}  // namespace tt
