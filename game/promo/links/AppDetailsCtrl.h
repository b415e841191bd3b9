#pragma once
// The table of promoted apps that the exit panel links to: the text asset "AppDetails/appDetails",
// comma-separated lines whose header names the columns "name", "ios" and "android" in any order.
// Read once, at first use, and kept until the app quits; a table that cannot be read is empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/core/MonoSingleton.h"
#include "game/promo/links/AppDetail.h"

namespace tt {

class AppDetailsCtrl final : public MonoSingleton<AppDetailsCtrl> {
public:
    static constexpr const char* kTablePath = "AppDetails/appDetails";

    const std::vector<AppDetail>& AllAppDetails();
    // The first row of that name, or nullptr.
    const AppDetail* GetAppDetail(std::string_view appName);
    // The row's Android link; empty without a row.
    std::string GetNowPlatformLink(std::string_view appName);

    // The rows of a table text. Line ends may carry carriage returns; data fields lose their
    // surrounding double quotes, header names are compared as they stand. Lines with fewer
    // fields than the named columns need are skipped; a header lacking a column gives no rows.
    // `source` names the text in log lines.
    static std::vector<AppDetail> Parse(std::string_view text, std::string_view source);

    void Init() override;

private:
    std::optional<std::vector<AppDetail>> _allAppDetails;
};

}  // namespace tt
