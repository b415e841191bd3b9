/*
 * Turns the text asset of promoted apps into rows and answers lookups by app name. The first
 * lookup goes through AllAppDetails, which loads and parses the asset and keeps the result, even
 * an empty one; later lookups scan the kept vector row by row. GetAppDetail hands out pointers
 * into that vector, and they stay valid because the vector is not changed once it is filled.
 */
#include "game/promo/links/AppDetailsCtrl.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tt {
namespace {
eng::ComponentRegistration<AppDetailsCtrl> registration("AppDetailsCtrl");

// Strips every leading and trailing `c`, not just one of each, and leaves those inside alone. The
// result is a view into the caller's text, which must outlive it.
std::string_view trim(std::string_view s, char c) {
    while (!s.empty() && s.front() == c) s.remove_prefix(1);
    while (!s.empty() && s.back() == c) s.remove_suffix(1);
    return s;
}

// Cuts at each comma, quoted or not. Empty fields are kept: "a,,b" gives three fields, and an
// empty line gives one empty field, so the result has at least one entry.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = line.find(',', from);
        fields.push_back(
            line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return fields;
        from = comma + 1;
    }
}

// The index of a column in the header, or -1.
int column(const std::vector<std::string_view>& header, std::string_view name) {
    const auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

}  // namespace

void AppDetailsCtrl::Init() {
    // The table lasts until the app quits, as the exit panel does.
    eng::dontDestroyOnLoad(gameObject());
}

std::vector<AppDetail> AppDetailsCtrl::Parse(std::string_view text, std::string_view source) {
    std::vector<std::string_view> lines;
    // The `<=` gives an empty text one empty line, which is why lines.front() below is valid for
    // any input. A text ending in a newline likewise gets a last empty line, skipped later.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(trim(text.substr(from, end - from), '\r'));
        from = end + 1;
    }
    std::vector<AppDetail> rows;
    const std::vector<std::string_view> header = split(lines.front());
    const int name = column(header, "name");
    const int ios = column(header, "ios");
    const int android = column(header, "android");
    if (name < 0 || ios < 0 || android < 0) {
        eng::Log::error("AppDetailsCtrl: the header of " + std::string(source) +
                        " lacks the column \"name\", \"ios\" or \"android\" (names are not unquoted); the "
                        "table is empty");
        return rows;
    }
    // The highest column index plus one: for the header "id,name,ios,android" the indexes are 1, 2
    // and 3, so a line needs 4 fields. Further fields are ignored.
    const std::size_t needed = static_cast<std::size_t>(std::max({name, ios, android})) + 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::string_view> fields = split(lines[i]);
        if (fields.size() < needed) {
            eng::Log::warning("AppDetailsCtrl: line " + std::to_string(i + 1) + " of " + std::string(source) +
                              " has " + std::to_string(fields.size()) + " fields, fewer than the " +
                              std::to_string(needed) + " its columns need; skipped");
            continue;
        }
        auto field = [&](int index) {
            return std::string(trim(fields[static_cast<std::size_t>(index)], '"'));
        };
        rows.push_back({field(name), field(ios), field(android)});
    }
    return rows;
}

const std::vector<AppDetail>& AppDetailsCtrl::AllAppDetails() {
    // The optional tells "not read yet" from "read and empty", so a missing asset is logged once
    // and not looked for again.
    if (!_allAppDetails) {
        auto asset = eng::Resources::load<eng::TextAsset>(kTablePath);
        if (!asset) {
            eng::Log::error(std::string("AppDetailsCtrl: the app table ") + kTablePath +
                            " is missing; it is empty");
            _allAppDetails.emplace();
        } else {
            _allAppDetails = Parse(asset->text(), kTablePath);
        }
    }
    return *_allAppDetails;
}

const AppDetail* AppDetailsCtrl::GetAppDetail(std::string_view appName) {
    for (const AppDetail& row : AllAppDetails())
        if (row.appName == appName) return &row;
    return nullptr;
}

std::string AppDetailsCtrl::GetNowPlatformLink(std::string_view appName) {
    const AppDetail* row = GetAppDetail(appName);
    return row ? row->link_google : std::string();
}

}  // namespace tt
