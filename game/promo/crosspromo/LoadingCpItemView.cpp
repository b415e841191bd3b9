/*
 * SetData ties the button to one list entry and copies its link, which OnClick later opens. The
 * icon takes one of two ways to ShowIcon: at once if the entry has it, else through the entry's
 * OnIconReady.
 */
#include "game/promo/crosspromo/LoadingCpItemView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/native/LumoUtils.h"

namespace tt {

namespace {
eng::ComponentRegistration<LoadingCpItemView> registration("LoadingCpItemView");
}

void LoadingCpItemView::reflect(eng::FieldTable<LoadingCpItemView>& t) {
    t.field("icon", &LoadingCpItemView::icon).field("btn", &LoadingCpItemView::btn);
}

void LoadingCpItemView::start() {
    if (eng::Button* button = btn.get())
        clickListener_ = button->onClick.subscribe([this] { OnClick(); });
    else
        eng::Log::error("LoadingCpItemView: '" + gameObject()->name() +
                        "' has no button; it cannot be tapped");
}

void LoadingCpItemView::OnClick() {
    // Empty until the list arrives; OpenInStore opens nothing for an empty link.
    LumoUtils::OpenInStore(link);
}

void LoadingCpItemView::SetData(std::shared_ptr<LoadingCPDataItem> source) {
    // Dropped before the source changes, so the former entry's icon can no longer trigger this
    // view.
    iconListener_.reset();
    dataSource = std::move(source);
    // A null source empties the link, so a tap opens nothing; the picture shown last stays.
    if (!dataSource) {
        link.clear();
        return;
    }
    link = dataSource->link;
    // Checked before subscribing because OnIconReady is raised once: a view that subscribed after
    // the icon came would wait for good.
    if (dataSource->icon) {
        ShowIcon();
        return;
    }
    iconListener_ = dataSource->OnIconReady.subscribe(
        [this](const LoadingCPDataItem&, const std::shared_ptr<eng::Sprite>&) {
            iconListener_.reset();
            ShowIcon();
        });
}

void LoadingCpItemView::ShowIcon() {
    // An entry without an icon leaves the scene picture in place.
    if (!dataSource || !dataSource->icon) return;
    if (eng::UIImage* image = icon.get())
        image->setSprite(dataSource->icon);
    else
        eng::Log::warning("LoadingCpItemView: '" + gameObject()->name() + "' has no icon image");
}

}  // namespace tt
