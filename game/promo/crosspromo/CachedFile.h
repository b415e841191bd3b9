#pragma once
// One icon of the promotion icon cache, keyed by its URL (`remote`). Its file in the cache folder
// is named by the SHA-1 of the URL (`local`) and holds the bytes as downloaded. GetIcon answers at
// once when the icon is READY; otherwise the caller waits for the one download of the URL, which
// the download manager starts when a place is free. A failed download leaves the entry NOT_START
// (a later request tries again), drops the waiting listeners and tells the failure listeners.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/services/BinaryWriter.h"
#include "engine/services/WebResult.h"
#include "game/promo/crosspromo/IconLimits.h"
#include "game/promo/crosspromo/IconState.h"
#include "game/promo/crosspromo/LoadableItem.h"

namespace tt {

class CachedFile final : public LoadableItem, public std::enable_shared_from_this<CachedFile> {
public:
    using SpriteListener = std::function<void(const std::shared_ptr<eng::Sprite>&)>;
    using FailListener = std::function<void()>;

    // An entry for `remote` whose file lies in `iconDir`; made by the cache, always in a shared_ptr.
    CachedFile(std::string remote, const std::filesystem::path& iconDir);

    std::string remote;
    std::string local;
    std::filesystem::path localFile;
    std::shared_ptr<eng::Sprite> iconSpr;
    IconState state = IconState::NOT_START;
    std::vector<SpriteListener> listeners;
    std::vector<FailListener> failListeners;
    // The icon's file is in the cache folder, so the index may list it. A READY icon whose file
    // could not be written shows in this run only.
    bool stored = false;

    void GetIcon(SpriteListener onSpriteLoaded, FailListener onFailed = {});
    // The index record: `local`, then `remote`.
    void Save(eng::BinaryWriter& writer) const;
    void DoLoad() override;

    // A sprite of the whole picture, pivot in the centre; nullptr with the reason in `why`.
    static std::shared_ptr<eng::Sprite> MakeSprite(std::string_view bytes, const IconLimits& limits,
                                                   std::string& why);
    // The same from an icon file, whose size is checked before it is read.
    static std::shared_ptr<eng::Sprite> ReadIcon(const std::filesystem::path& file, const IconLimits& limits,
                                                 std::string& why);
    // True for the URLs icons are fetched from: http and https.
    static bool IsWebUrl(std::string_view url);

private:
    void OnDownloaded(const eng::WebResult& result);
    void Succeed(std::shared_ptr<eng::Sprite> sprite, bool onDisk);
    void Fail(const std::string& error);
};

}  // namespace tt
