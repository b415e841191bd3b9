#pragma once
// One app's icon button on a promotion page: the start page's row or the pop-up's scrolling list.
// SetInfo fills and shows it. A start-page item asks for its icon at once; a pop-up item waits
// until it has scrolled near the screen (its x plus its list's x at most kNearX), so the far end
// of a long list loads only as it comes into view. That wait dies when the pop-up closes and is
// started again whenever the item is enabled, until the icon has been asked for.
//
// A tap reports its place in the row (sibling index + 1; pop-up items only up to kMaxCountedSlot)
// and opens the app's store link.
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/IconItem.h"

namespace tt {

class CPItem : public eng::Behaviour {
public:
    static constexpr float kNearX = 1500.0f;
    static constexpr int kMaxCountedSlot = 7;

    std::string link;
    std::string iconUrl;
    eng::Handle<eng::UIImage> icon;
    std::shared_ptr<IconItem> iconItem;
    bool isStartPageItem = false;
    bool started = false;
    // The icon has been asked for (once per item).
    bool handled = false;

    void SetInfo(const std::string& link, const std::string& iconUrl, bool isStart);
    // What a tap does: the analytics event of its place, then the store link.
    void OnClick();
    // The analytics text for a tap at `position` (1 first), or empty when none is raised.
    static std::string EventFor(bool isStartPageItem, int position);

    void start() override;
    void onEnable() override;

    static void reflect(eng::FieldTable<CPItem>& t);

private:
    void AskIcon();
    void ShowIcon();
    eng::Task WaitUntilNear();
    void StartWaiting();

    bool hasInfo_ = false;
    eng::Subscription clickListener_;
    eng::Subscription iconListener_;
};

}  // namespace tt
