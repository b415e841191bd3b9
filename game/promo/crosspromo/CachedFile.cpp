/*
 * Takes an icon from its URL to a sprite and tells everyone who waits for it. GetIcon queues the
 * entry with the download manager, DoLoad starts the transfer into the cache folder, and
 * OnDownloaded checks the answer and ends in Succeed or Fail. Both of these set the state first,
 * free the download place next and call the listeners after that. The state moves from NOT_START
 * to LOADING and then to READY, or back to NOT_START on failure.
 */
#include "game/promo/crosspromo/CachedFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/services/Files.h"
#include "engine/services/ImageDecoder.h"
#include "engine/services/Sha1.h"
#include "engine/services/Web.h"
#include "game/promo/crosspromo/DownloadManager.h"
#include "game/promo/crosspromo/LocalFileManager.h"

namespace tt {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// The members are initialised in their declared order, remote, local, localFile, and each is built
// from the one before; reordering the declarations would break this.
CachedFile::CachedFile(std::string url, const std::filesystem::path& iconDir)
    : remote(std::move(url)), local(eng::Sha1::hex(remote)), localFile(iconDir / local) {}

bool CachedFile::IsWebUrl(std::string_view url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

void CachedFile::GetIcon(SpriteListener onSpriteLoaded, FailListener onFailed) {
    if (state == IconState::READY) {
        // Here the listener runs before GetIcon returns, so callers must be ready for an immediate
        // call.
        if (onSpriteLoaded) onSpriteLoaded(iconSpr);
        return;
    }
    // Stored even when empty, since Succeed skips empty ones; an empty failure listener is left
    // out because Fail calls them untested.
    listeners.push_back(std::move(onSpriteLoaded));
    if (onFailed) failListeners.push_back(std::move(onFailed));
    if (state != IconState::NOT_START) return;  // joins the download under way
    std::shared_ptr<CachedFile> self = weak_from_this().lock();
    if (!self) {
        Fail("the entry does not belong to the icon cache");
        return;
    }
    // Set before Add, so that a load which started and failed inside that call would not have its
    // NOT_START overwritten with LOADING.
    state = IconState::LOADING;
    DownloadManager::Instance().Add(std::move(self));
}

void CachedFile::Save(eng::BinaryWriter& writer) const {
    writer.writeString(local);
    writer.writeString(remote);
}

void CachedFile::DoLoad() {
    // Only the network: a file URL would copy a local file in as an icon.
    if (!IsWebUrl(remote)) {
        Fail("only http and https icon URLs are fetched");
        return;
    }
    LocalFileManager& cache = LocalFileManager::Instance();
    std::error_code ec;
    std::filesystem::create_directories(cache.IconDir(), ec);
    if (ec) cache.ReportStorageFailure("the icon folder " + cache.IconDir().string() + " cannot be made");
    // Name and path are worked out again from `remote`, so the file goes where the URL's hash says
    // even if the public fields were changed.
    local = eng::Sha1::hex(remote);
    localFile = cache.IconDir() / local;
    std::filesystem::remove(localFile, ec);
    eng::WebOptions options;
    options.timeout = cache.limits.requestTimeout;
    options.connectTimeout = cache.limits.connectTimeout;
    options.maxBytes = cache.limits.maxIconBytes;
    // The request does not keep the entry alive; if the entry is gone when the answer comes, the
    // answer is ignored.
    std::weak_ptr<CachedFile> weak = weak_from_this();
    eng::Web::get().getFile(
        remote, localFile,
        [weak](const eng::WebResult& result) {
            if (std::shared_ptr<CachedFile> self = weak.lock()) self->OnDownloaded(result);
        },
        options);
}

void CachedFile::OnDownloaded(const eng::WebResult& result) {
    LocalFileManager& cache = LocalFileManager::Instance();
    std::string why;
    if (result.ok()) {
        // An OK answer is not yet an icon: an error page or a cut body must not be kept.
        std::shared_ptr<eng::Sprite> sprite = ReadIcon(localFile, cache.limits, why);
        if (!sprite) {
            std::error_code ec;
            std::filesystem::remove(localFile, ec);
            Fail("the answer is not an icon: " + why);
            return;
        }
        Succeed(std::move(sprite), true);
    } else if (result.error == eng::WebError::File && !result.body.empty()) {
        // The bytes arrived but could not be written as a file, so the sprite is made from memory
        // and the entry is marked as not stored.
        std::shared_ptr<eng::Sprite> sprite = MakeSprite(result.body, cache.limits, why);
        if (!sprite) {
            Fail("the answer is not an icon: " + why);
            return;
        }
        cache.ReportStorageFailure("icons cannot be written to " + cache.IconDir().string() +
                                   "; they show in this run only");
        Succeed(std::move(sprite), false);
    } else {
        Fail(result.message.empty() ? eng::webErrorName(result.error) : result.message);
    }
}

void CachedFile::Succeed(std::shared_ptr<eng::Sprite> sprite, bool onDisk) {
    // Holds the entry until the end, since freeing the place or a listener may release the last
    // other reference.
    std::shared_ptr<CachedFile> keep = shared_from_this();
    state = IconState::READY;
    iconSpr = std::move(sprite);
    stored = onDisk;
    failListeners.clear();
    LoadedInternal();  // frees the download place
    // State and sprite are already set, so a listener that calls GetIcon again is answered at once
    // and adds nothing to the lists.
    std::vector<SpriteListener> waiting = std::move(listeners);
    listeners.clear();
    for (const SpriteListener& listener : waiting)
        if (listener) listener(iconSpr);
    // Comes after `stored` is set, so the cache sees whether the file exists on disk.
    LocalFileManager::Instance().Add(keep);
}

void CachedFile::Fail(const std::string& error) {
    // Uses lock() because GetIcon also comes here for an entry no shared_ptr owns, where
    // shared_from_this() would throw.
    std::shared_ptr<CachedFile> keep = weak_from_this().lock();
    eng::Log::warning("could not download file " + LocalFileManager::ForLog(remote) + " : " + error);
    state = IconState::NOT_START;
    listeners.clear();
    // The list is moved out first because a failure listener may call GetIcon again, which adds to
    // failListeners and would upset a loop running over it.
    std::vector<FailListener> failed = std::move(failListeners);
    failListeners.clear();
    FailedInternal();  // frees the download place
    for (const FailListener& listener : failed) listener();
}

// Checks run from cheap to costly: the byte count, then the dimensions from probe, and only then
// the decoding. A small file that declares a huge picture is thus refused before its pixels are
// unpacked.
std::shared_ptr<eng::Sprite> CachedFile::MakeSprite(std::string_view bytes, const IconLimits& limits,
                                                    std::string& why) {
    if (bytes.size() > limits.maxIconBytes) {
        why = "larger than " + std::to_string(limits.maxIconBytes) + " bytes";
        return nullptr;
    }
    const std::optional<eng::ImageSize> size = eng::ImageDecoder::probe(bytes);
    if (!size) {
        why = "not a picture that can be read";
        return nullptr;
    }
    if (!eng::ImageDecoder::withinLimits(*size, limits.picture)) {
        why = "a picture of " + std::to_string(size->width) + " x " + std::to_string(size->height) +
              " pixels, over the icon limit";
        return nullptr;
    }
    std::optional<eng::Image> image = eng::ImageDecoder::decode(bytes, limits.picture);
    if (!image) {
        why = "not a picture that can be read";
        return nullptr;
    }
    // The size is read before the image is moved into the texture; afterwards its fields should
    // not be relied on.
    const float width = static_cast<float>(image->width);
    const float height = static_cast<float>(image->height);
    std::shared_ptr<eng::Texture> texture = eng::Texture::fromImage(std::move(*image));
    return eng::Sprite::create(std::move(texture), eng::Rect(0.0f, 0.0f, width, height),
                               eng::Vector2(0.5f, 0.5f));
}

std::shared_ptr<eng::Sprite> CachedFile::ReadIcon(const std::filesystem::path& file, const IconLimits& limits,
                                                  std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        why = "missing";
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // On an error file_size returns the largest possible value, so `ec` is what tells "unreadable"
    // from "larger than".
    if (ec || size > limits.maxIconBytes) {
        why = ec ? "unreadable" : "larger than " + std::to_string(limits.maxIconBytes) + " bytes";
        return nullptr;
    }
    std::optional<std::string> bytes = eng::Files::read(file);
    if (!bytes) {
        why = "unreadable";
        return nullptr;
    }
    // MakeSprite tests the length again, this time on the bytes really read, as the file may have
    // changed since its size was taken.
    return MakeSprite(*bytes, limits, why);
}

}  // namespace tt
