/*
 * Binds one app entry to the view a list gives it and brings in its icon over the network without
 * blocking. The owner sets Obj and index first, then calls Init to find the view's parts, then
 * LoadData, which runs IconTask on the host held by source. The view can vanish during a wait, so
 * the task tests Obj again before it goes on to use the view.
 */
#include "game/promo/moreapps/AppItem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/moreapps/MoreAppPicture.h"

namespace tt {

namespace {
std::string viewName(const eng::Handle<eng::GameObject>& view) {
    return view ? view->name() : std::string("(gone)");
}
}  // namespace

bool AppItem::Init() {
    eng::GameObject* view = Obj.get();
    if (!view) return false;
    rectTransform = view->getComponent<eng::RectTransform>();
    eng::Transform* target = view->transform()->find("target");
    eng::Transform* badge = target ? target->find("moreapp") : nullptr;
    img_icon = target ? target->gameObject()->getComponent<eng::UIImage>() : nullptr;
    btn_icon = target ? target->gameObject()->getComponent<eng::Button>() : nullptr;
    img_moreapp = badge ? badge->gameObject()->getComponent<eng::UIImage>() : nullptr;
    if (eng::GameObject* parent = view->parent()) vlg_content = parent->getComponent<eng::LayoutGroup>();
    // The icon sits on 'target' itself and the badge on its child, so hiding 'target' hides both;
    // the badge can be seen only after ShowIcon turns the icon on.
    if (img_icon) img_icon->gameObject()->setActive(false);
    if (img_moreapp) img_moreapp->gameObject()->setActive(false);
    if (!img_icon || !btn_icon) {
        eng::Log::warning("more apps: the cell '" + view->name() +
                          "' has no 'target' with an image and a button; it shows nothing");
        return false;
    }
    return true;
}

void AppItem::LoadData() {
    // A second call, such as the one from MoreApp::onEnable, replaces the earlier task, so one
    // cell has at most one load running.
    Dispose();
    if (!img_icon || !btn_icon) return;
    eng::Behaviour* host = source ? source->routineFactory.get() : nullptr;
    if (!host || !host->gameObject()->activeInHierarchy()) {
        eng::Log::warning("more apps: no live component to load the icon of '" + viewName(Obj) + "'");
        return;
    }
    // The task holds the item by shared_ptr, so clearing the owner's list during a wait does not
    // free what the coroutine reads.
    IconCoroutine = host->startTask(IconTask(shared_from_this()));
}

void AppItem::Dispose() {
    if (IconCoroutine.isRunning()) eng::Engine::current().tasks().stop(IconCoroutine);
    IconCoroutine = {};
}

float AppItem::TiltDegrees() const {
    if (!tilt || ifChristmas) return 0.0f;
    return index % 2 == 0 ? SCALE_RANGE_Z : -SCALE_RANGE_Z;
}

bool AppItem::FarBelowViewport() const {
    const eng::GameObject* view = Obj.get();
    const eng::RectTransform* viewport = rts_viewport.get();
    // A lost view or viewport counts as near, which ends the wait loop in IconTask.
    if (!view || !viewport) return false;
    const float spacing = vlg_content ? std::fabs(vlg_content->spacing) : 0.0f;
    const eng::Transform* viewTransform = view->transform();
    const eng::Transform* port = viewport->gameObject()->transform();
    // With the viewport at y 0, viewportSize 1000, spacing 20 and scales of 1, the limit is 0 -
    // 1000 - 235 = -1235: a view at -1300 waits, one at -1200 loads.
    const float limit = port->position().y - viewportSize * port->lossyScale().y -
                        (ICON_SIZE + spacing) * viewTransform->lossyScale().y;
    return viewTransform->position().y < limit;
}

eng::Task AppItem::IconTask(std::shared_ptr<AppItem> self) {
    co_await eng::nextFrame();
    if (self->ifChristmas)
        while (self->Obj && self->FarBelowViewport()) co_await eng::nextFrame();
    if (!self->Obj) co_return;
    self->ShowBadge();
    if (self->itemData.icon.empty()) {
        eng::Log::warning("more apps: the app of '" + self->Obj->name() +
                          "' has no icon; the cell stays hidden");
        co_return;
    }
    const std::string url =
        (self->serverData ? self->serverData->baseUrl : std::string()) + self->itemData.icon;
    auto picture = std::make_shared<MoreAppPicture::Result>();
    co_await MoreAppPicture::Fetch(url, 1, picture);
    self->iconAttempts = picture->attempts;
    // The fetch can outlast the view, which a Clear reload destroys.
    if (!self->Obj) co_return;
    if (!picture->sprite) {
        eng::Log::warning("more apps: no icon for '" + self->Obj->name() + "'; the cell stays hidden");
        co_return;
    }
    self->ShowIcon(picture->sprite);
}

void AppItem::ShowBadge() {
    eng::UIImage* badge = img_moreapp.get();
    if (!badge) return;
    const std::shared_ptr<eng::Sprite> sprite = source ? source->MoreAppSprite : nullptr;
    const bool shown = ifShowMoreappIcon && sprite;
    if (shown) {
        badge->setSprite(sprite);
        badge->setNativeSize();
    }
    badge->gameObject()->setActive(shown);
}

void AppItem::ShowIcon(std::shared_ptr<eng::Sprite> sprite) {
    eng::UIImage* image = img_icon.get();
    eng::Button* button = btn_icon.get();
    if (!image || !button) return;
    image->setSprite(std::move(sprite));
    image->setNativeSize();
    image->gameObject()->transform()->setLocalEulerAngles({0.0f, 0.0f, TiltDegrees()});
    image->gameObject()->setActive(true);
    const std::string link = itemData.link;
    // The link is copied into the handler, so a tap does not reach back into this item.
    click_ = button->onClick.subscribe([link] { DontDestory::OpenMarket_Link(link); });
    // MoreApp::onEnable skips cells with this flag, so it is set only once the picture is on the
    // view.
    ifIconLoaded = true;
}

}  // namespace tt
