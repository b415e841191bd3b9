/*
 * Shows a native alert with title, message, "later" and "update" texts in Chinese or English, and
 * acts on the number the dialog reports.
 */
#include "game/promo/links/GetNewVersion.h"

#include "game/framework/native/MyAlert.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/links/StoreLinks.h"

namespace tt {

void GetNewVersion::HintNewVersion() {}

void GetNewVersion::RemindUpdate() {
    const bool zh = DontDestory::Iszh();
    MyAlert::ShowAlertDialog(
        zh ? std::vector<std::string>{"新版本发布啦", "新功能，快去体验吧!", "稍后", "去更新"}
           : std::vector<std::string>{"New Version Available",
                                      "A new version is available.Please update now.", "Later", "Update"},
        [](int value) {
            // No query is added, so this is the plain app page; other answers open nothing.
            if (value == 1) StoreLinks::Open(StoreLinks::IosAppPage());
        });
}

}  // namespace tt
