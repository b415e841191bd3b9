/*
 * Keeps one CachedFile per icon URL, in `byUrl_` for lookup and in `order_` for the order of the
 * index file. DoInit reads that file once and ReadIndex restores each record whose icon still
 * decodes. Get hands out the shared entry for a URL, new if need be, and Add rewrites the whole
 * index once an entry is stored on disk. Get and Add both run DoInit first, so a rewrite starts
 * from what the disk already listed.
 */
#include "game/promo/crosspromo/LocalFileManager.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/BinaryReader.h"
#include "engine/services/BinaryWriter.h"
#include "engine/services/DataPaths.h"
#include "engine/services/Files.h"
#include "engine/services/Sha1.h"

namespace tt {
namespace {

// Skipped records are named one by one up to this many; a garbage index could hold thousands.
constexpr int kNamedSkips = 20;

// The first `cap` bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readHead(const std::filesystem::path& file, std::size_t cap) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(cap, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(cap));
    if (in.bad()) return std::nullopt;
    // A file shorter than `cap` ends the read early, which sets eof and fail but not bad; the
    // string is then cut to the bytes that came.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

LocalFileManager& LocalFileManager::Instance() {
    return eng::Engine::current().service<LocalFileManager>();
}

std::string LocalFileManager::ForLog(std::string_view text) {
    constexpr std::size_t kMax = 300;
    std::string out;
    std::size_t taken = 0;
    for (; taken < text.size() && taken < kMax; ++taken) {
        const auto c = static_cast<unsigned char>(text[taken]);
        // Control characters become '?', so a line break in a broken record cannot split the log
        // line.
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (taken < text.size()) {
        // Do not leave half a UTF-8 character behind.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
        // The loop above removed the trailing continuation bytes and this removes their lead byte.
        // A character that ended exactly at the cut goes as well.
        if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
        out += "...";
    }
    return out;
}

// The form of a SHA-1 digest in hex: 20 bytes, two lower-case digits each. No dot or path
// separator passes, so a name from the index cannot lead out of the cache folder.
bool LocalFileManager::IsIconName(std::string_view local) {
    if (local.size() != 40) return false;
    for (char c : local)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void LocalFileManager::DoInit() {
    if (inited) return;
    // Set before the reading, so a missing or unreadable index is not tried again in this run.
    inited = true;
    const std::filesystem::path dataDir = eng::DataPaths::dataDir();
    file = dataDir / FILE;
    iconDir_ = dataDir / CACHE_DIR;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        eng::Log::info("LocalFileManager: no icon index yet; the icon cache starts empty");
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::optional<std::string> bytes =
        ec ? std::nullopt : readHead(file, std::min<std::uintmax_t>(size, limits.maxIndexBytes));
    if (!bytes) {
        eng::Log::error("LocalFileManager: the icon index " + file.string() +
                        " cannot be read; the icon cache starts empty");
        return;
    }
    // With the default cap of 1048576, an index of 1500000 bytes is read up to the cap and counts
    // as cut, so its last record may be incomplete.
    const bool cut = size > limits.maxIndexBytes;
    if (cut)
        eng::Log::warning("LocalFileManager: the icon index is " + std::to_string(size) +
                          " bytes, over the " + std::to_string(limits.maxIndexBytes) +
                          "-byte cap; only its first " + std::to_string(limits.maxIndexBytes) +
                          " bytes are read");
    ReadIndex(*bytes, cut);
}

void LocalFileManager::ReadIndex(const std::string& bytes, bool cutAtCap) {
    eng::BinaryReader reader(bytes);
    int record = 0;
    int skipped = 0;
    auto skip = [&](const std::string& why) {
        if (++skipped <= kNamedSkips)
            eng::Log::warning("LocalFileManager: icon index record " + std::to_string(record) +
                              " skipped: " + why);
    };
    while (!reader.atEnd()) {
        // Taken before the record is read, so the warning names the byte where the broken record
        // begins.
        const std::size_t at = reader.position();
        std::optional<std::string> local = reader.readString();
        std::optional<std::string> remote = local ? reader.readString() : std::nullopt;
        // A record is two strings, file name then URL. With either one unreadable, the start of
        // the next record is unknown, so reading ends; after a cut at the cap this is expected and
        // has been logged already.
        if (!remote) {
            // A kill during a rewrite, a lying length or the cap: what came before still stands.
            if (!cutAtCap)
                eng::Log::warning("LocalFileManager: the icon index breaks off at byte " +
                                  std::to_string(at) + " (record " + std::to_string(record + 1) +
                                  "); reading stops there and the records before it stand");
            break;
        }
        ++record;
        // The checks on the text come first, and the icon file is opened only for a record that
        // passes them all.
        if (remote->empty()) {
            skip("it has an empty URL");
        } else if (!IsIconName(*local) || *local != eng::Sha1::hex(*remote)) {
            skip("its file name '" + ForLog(*local) + "' is not the digest of its URL '" + ForLog(*remote) +
                 "'");
        } else if (byUrl_.count(*remote)) {
            skip("it repeats the URL '" + ForLog(*remote) + "'; the first record is kept");
        } else {
            // `remote` is moved from here, so the messages below use `entry->remote`.
            auto entry = std::make_shared<CachedFile>(std::move(*remote), iconDir_);
            std::string why;
            entry->iconSpr = CachedFile::ReadIcon(entry->localFile, limits, why);
            // A record without a usable picture is not inserted, so Get later makes a fresh entry
            // for its URL.
            if (!entry->iconSpr) {
                skip("the icon file of '" + ForLog(entry->remote) + "' is " + why +
                     "; the URL is downloaded again when asked for");
            } else {
                // Add writes only entries that are both READY and stored; without these two lines
                // the next rewrite would drop the icon from the index.
                entry->state = IconState::READY;
                entry->stored = true;
                Insert(std::move(entry));
            }
        }
    }
    // With 25 skipped records, 20 are named above and this line reports the other 5.
    if (skipped > kNamedSkips)
        eng::Log::warning("LocalFileManager: " + std::to_string(skipped - kNamedSkips) +
                          " more icon index records skipped");
    eng::Log::info("LocalFileManager: " + std::to_string(order_.size()) + " cached icons found in " +
                   file.string() + (skipped ? " (" + std::to_string(skipped) + " records skipped)" : ""));
}

// For a URL not yet listed: a repeated one would replace the map entry but leave the old entry in
// `order_` too.
void LocalFileManager::Insert(std::shared_ptr<CachedFile> entry) {
    byUrl_[entry->remote] = entry;
    order_.push_back(std::move(entry));
}

// Looks only at what is in memory and does not read the index, so before DoInit it finds nothing.
// The manager keeps ownership of the result.
CachedFile* LocalFileManager::Find(const std::string& link) const {
    auto it = byUrl_.find(link);
    return it == byUrl_.end() ? nullptr : it->second.get();
}

std::shared_ptr<CachedFile> LocalFileManager::Get(const std::string& link) {
    // The index is read first, whoever asks first: a rewrite must never drop what it lists.
    DoInit();
    auto it = byUrl_.find(link);
    if (it != byUrl_.end()) return it->second;
    auto entry = std::make_shared<CachedFile>(link, iconDir_);
    // Listed at once, before any download, so later requests for the URL share this entry.
    Insert(entry);
    return entry;
}

void LocalFileManager::Add(const std::shared_ptr<CachedFile>& cachedFile) {
    if (!cachedFile) return;
    DoInit();
    auto it = byUrl_.find(cachedFile->remote);
    if (it == byUrl_.end()) {
        Insert(cachedFile);
    } else if (it->second != cachedFile) {
        // Same URL, another entry: it takes the old one's place in the order.
        for (auto& entry : order_)
            if (entry == it->second) entry = cachedFile;
        // Changed after the loop, which still needs the old pointer to find the place in `order_`.
        it->second = cachedFile;
    }
    if (!cachedFile->stored) return;  // the index would not change
    std::string bytes;
    int dropped = 0;
    for (const auto& entry : order_) {
        // Entries still loading, or shown without having been saved, have no file the index could
        // point to.
        if (entry->state != IconState::READY || !entry->stored) continue;
        eng::BinaryWriter record;
        entry->Save(record);
        // The cap is the one DoInit reads up to, so a rewritten index is read back whole under the
        // same limit. A record that does not fit is passed over, not the end: with a cap of 100
        // and 80 bytes filled, one of 30 is dropped and a later one of 15 still goes in.
        if (bytes.size() + record.bytes().size() > limits.maxIndexBytes) {
            ++dropped;
            continue;
        }
        bytes += record.bytes();
    }
    if (dropped)
        eng::Log::warning("LocalFileManager: " + std::to_string(dropped) +
                          " icons left out of the index, which is full; they download again next launch");
    if (!eng::Files::writeAtomic(file, bytes))
        ReportStorageFailure("the icon index " + file.string() +
                             " cannot be written; icons still show in this run and the index on disk "
                             "stays as it was");
}

void LocalFileManager::ReportStorageFailure(const std::string& what) {
    // Only the first storage failure of a run is logged, since a full disk would fail again for
    // each icon.
    if (storageFailureLogged_) return;
    storageFailureLogged_ = true;
    eng::Log::error("LocalFileManager: " + what);
}

}  // namespace tt
