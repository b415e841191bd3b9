#pragma once
// One cell of a more-apps list: an app of the server's answer bound to its view. Init finds the
// view's icon ("target", an image and a button) and badge ("target/moreapp") and hides both;
// LoadData starts the icon task on the owning component (a cell of a seasonal list first waits
// until it has scrolled near the viewport), which shows the badge when there is one, fetches the
// icon, turns it by the zigzag angle, shows it and opens the app's store link when tapped. A cell
// whose icon never comes stays hidden.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "game/promo/moreapps/AdapterItem.h"
#include "game/promo/moreapps/MoreAppSource.h"
#include "game/promo/moreapps/ServerData.h"

namespace tt {

class AppItem : public AdapterItem, public std::enable_shared_from_this<AppItem> {
public:
    static constexpr float ICON_SIZE = 215.0f;
    // The zigzag: degrees about z per step of position parity.
    static constexpr float SCALE_RANGE_Z = 8.0f;

    eng::Handle<eng::GameObject> Obj;
    eng::Handle<eng::RectTransform> rectTransform;
    std::shared_ptr<const ServerData> serverData;
    app itemData;
    eng::Handle<eng::RectTransform> rtsba;
    eng::Handle<eng::ScrollRect> sr_base;
    int index = 0;
    bool ifChristmas = false;
    bool ifShowMoreappIcon = false;
    // The columns zigzag; the seasonal list and the count row do not.
    bool tilt = true;
    float viewportSize = 0.0f;
    eng::Handle<eng::RectTransform> rts_viewport;
    bool ifIconLoaded = false;
    eng::Handle<eng::UIImage> img_icon;
    eng::Handle<eng::Button> btn_icon;
    eng::Handle<eng::UIImage> img_moreapp;
    eng::Handle<eng::LayoutGroup> vlg_content;
    eng::TaskHandle IconCoroutine;
    // The owner's fetched answer, badge picture and task host.
    std::shared_ptr<MoreAppSource> source;
    // Icon requests sent so far.
    int iconAttempts = 0;

    // False (logged) when the view lacks its icon parts; the cell then shows nothing.
    bool Init();
    void LoadData();
    void Dispose();

    // The icon's turn about z: 0 for a cell that does not tilt, +8 at even positions, -8 at odd.
    float TiltDegrees() const;
    // A seasonal cell still too far below the viewport to fetch its icon.
    bool FarBelowViewport() const;

private:
    static eng::Task IconTask(std::shared_ptr<AppItem> self);
    void ShowBadge();
    void ShowIcon(std::shared_ptr<eng::Sprite> sprite);

    eng::Subscription click_;
};

}  // namespace tt
