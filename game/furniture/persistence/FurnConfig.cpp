/*
 * Fills the list of locked pieces for each lock from a text asset. Init runs the base singleton's
 * Init and then the read, which a flag limits to one attempt. Parse does the real work and touches
 * no members, so it can be given any text. Bad entries are logged and passed over instead of
 * ending the parse.
 */
#include "game/furniture/persistence/FurnConfig.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"

namespace tt {
namespace {

eng::ComponentRegistration<FurnConfig> registration("FurnConfig");

// Keyword of each lock, in the order the keyword line is tested.
constexpr std::array<std::pair<std::string_view, LockType_Furniture>, 4> kKeywords{{
    {"Lock_By_Ads", LockType_Furniture::lock_ByAds},
    {"Lock_insAdsPack", LockType_Furniture::lock_insAdsPack},
    {"Lock_royalAdsPack", LockType_Furniture::lock_royalAdsPack},
    {"Lock_seaAdsPack", LockType_Furniture::lock_seaAdsPack},
}};

// Pieces split on `separator`, empty pieces kept.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    // Gives at least one piece whatever the text: "a**b" split on '*' gives "a", an empty piece
    // and "b".
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

}  // namespace

void FurnConfig::Init() {
    MonoSingleton<FurnConfig>::Init();
    ReadLockFurniture_First();
}

void FurnConfig::ReadLockFurniture_First() {
    if (read_) return;
    // Set before the load, so a missing asset is not looked for again.
    read_ = true;
    auto asset = eng::Resources::load<eng::TextAsset>(kLockedFurnPath);
    if (!asset) {
        eng::Log::error(std::string("FurnConfig: no text asset \"") + kLockedFurnPath +
                        "\"; every lock list is empty");
        // Goes through Parse even without an asset, because its closing loop is what gives each
        // lock a list.
        defLockedFurn = Parse("");
        return;
    }
    defLockedFurn = Parse(asset->text());
}

std::map<LockType_Furniture, std::vector<furnitureType>> FurnConfig::Parse(const std::string& text) {
    std::map<LockType_Furniture, std::vector<furnitureType>> lists;
    for (std::string_view block : split(text, '*')) {
        const std::vector<std::string_view> lines = split(block, '\n');
        // front() relies on split never returning an empty vector.
        const std::string_view keywordLine = lines.front();
        const LockType_Furniture* lock = nullptr;
        // The keyword may stand anywhere in the line, so a trailing "\r" does no harm; the first
        // match in table order wins.
        for (const auto& [keyword, type] : kKeywords)
            if (keywordLine.find(keyword) != std::string_view::npos) {
                // Points into the static keyword table, so it stays valid after the loop.
                lock = &type;
                break;
            }
        if (!lock) {
            eng::Log::error("这个类型找不到  " + std::string(keywordLine));
            continue;
        }
        // A second block of the same lock adds to the first one's list.
        if (lists.find(*lock) != lists.end())
            eng::Log::warning("FurnConfig: a second block of " +
                              std::string(eng::enumName(*lock).value_or("?")) +
                              "; its pieces join the first block's");
        // Creates the list even when the block names no pieces, so the closing loop does not
        // report that block as missing.
        std::vector<furnitureType>& list = lists[*lock];
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            // Only the text before the first comma is the name: "bedroom_ins_01,x" gives
            // "bedroom_ins_01". Without a comma the whole line is taken.
            const std::string_view name = lines[i].substr(0, lines[i].find(','));
            // A blank line with a Windows ending arrives as "\r"; on a named line, FromName trims
            // it.
            if (name.empty() || name == "\r") continue;
            if (auto type = FurnitureCatalogue::FromName(name)) {
                list.push_back(*type);
            } else {
                eng::Log::error("FurnConfig: \"" + std::string(name) + "\" in the block of " +
                                std::string(eng::enumName(*lock).value_or("?")) +
                                " is not a furniture piece; skipped");
            }
        }
    }
    for (const auto& [keyword, type] : kKeywords)
        if (lists.find(type) == lists.end()) {
            eng::Log::error("FurnConfig: \"" + std::string(kLockedFurnPath) + "\" has no block \"" +
                            std::string(keyword) + "\"; its list is empty");
            lists[type];
        }
    return lists;
}

}  // namespace tt
