#pragma once
// The exit panel (the template "QuitPanel"): the picture of one promoted app with a download
// button to its store page, a cancel button that closes the panel for good, and the quit button,
// the only way the app is left. It pops up from scale 0 and tells its watcher through
// `onDestroy_` when it is gone.
#include <functional>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/promo/links/AppInfo.h"

namespace tt {

class QuitPanel final : public eng::Behaviour {
public:
    static constexpr float kPopSeconds = 0.3f;

    std::vector<AppInfo> appInfos;
    int nowAppIndex = 0;
    eng::Handle<eng::UIImage> infoImg;
    eng::Handle<eng::Button> cancelBtn;
    eng::Handle<eng::Button> quitBtn;
    eng::Handle<eng::Button> downloadBtn;
    // Runs when the panel is destroyed.
    std::function<void()> onDestroy_;

    // Shows the panel for app `nowIndex` of appInfos (no picture when there is no such app).
    void ShowQitPanel(int nowIndex);
    // The shown app's store page; nothing without a shown app or its row in the app table.
    void Download();

    void awake() override;
    void start() override;
    void onDestroy() override;

    static void reflect(eng::FieldTable<QuitPanel>& t) { t.field("appInfos", &QuitPanel::appInfos); }

private:
    const AppInfo* shownApp() const;

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
