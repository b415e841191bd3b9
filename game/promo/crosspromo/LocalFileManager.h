#pragma once
// The promotion icon cache on disk: every icon ever downloaded, as a file in "promos/icons/"
// under the data folder, and the index "promos/data.dat" that maps each icon URL to its file, so
// that an icon is downloaded once per installation. The index is a run of records to the end of
// the file, each two length-prefixed UTF-8 strings: the file name (the URL's SHA-1 in 40
// lower-case hex digits) and the URL. At launch the index is read once and every listed icon
// decoded; a record that is cut, names a file that is not its URL's digest, repeats a URL or has
// no readable icon is left out with a log line, and reading stops at the first record that does
// not parse. After each download the whole index is written again, atomically. One cache per
// engine.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "game/promo/crosspromo/CachedFile.h"
#include "game/promo/crosspromo/IconLimits.h"
#include "game/promo/crosspromo/IconState.h"

namespace tt {

class LocalFileManager final : public eng::EngineService {
public:
    using IconState = tt::IconState;
    using CachedFile = tt::CachedFile;

    // Relative to the persistent data folder.
    static constexpr const char* FILE = "promos/data.dat";
    static constexpr const char* CACHE_DIR = "promos/icons/";

    explicit LocalFileManager(eng::Engine&) {}
    static LocalFileManager& Instance();

    // Reads the index, once.
    void DoInit();
    // The entry for the URL; a new NOT_START one when there is none.
    std::shared_ptr<CachedFile> Get(const std::string& link);
    // Records the entry under its URL and writes the index again.
    void Add(const std::shared_ptr<CachedFile>& cachedFile);

    // Every entry known in this run, in the order its URL was first read or asked for.
    const std::vector<std::shared_ptr<CachedFile>>& cachedFiles() const { return order_; }
    CachedFile* Find(const std::string& link) const;
    std::filesystem::path IconDir() const { return iconDir_; }

    // Logs the first failure to store an icon or the index in this run; later ones stay quiet,
    // as the cause (a full disk, a folder that cannot be written) is the same.
    void ReportStorageFailure(const std::string& what);

    // A text from outside (a URL, a name read from the index) made safe for one log line: control
    // characters become '?', and a long text is cut.
    static std::string ForLog(std::string_view text);
    // 40 lower-case hexadecimal digits.
    static bool IsIconName(std::string_view local);

    std::filesystem::path file;
    bool inited = false;
    IconLimits limits;

private:
    void ReadIndex(const std::string& bytes, bool cutAtCap);
    void Insert(std::shared_ptr<CachedFile> entry);

    std::filesystem::path iconDir_;
    std::vector<std::shared_ptr<CachedFile>> order_;
    std::unordered_map<std::string, std::shared_ptr<CachedFile>> byUrl_;
    bool storageFailureLogged_ = false;
};

}  // namespace tt
