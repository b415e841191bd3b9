/*
 * Shows one promoted app's icon and turns a tap into an analytics event and a store page. SetInfo
 * stores the data and activates the object; a start-page item then goes straight to AskIcon, while
 * a pop-up item gets there through a task that checks its position each frame. AskIcon sets
 * handled, which ends further waits, and ShowIcon puts up the sprite at once or when the item
 * reports it loaded.
 */
#include "game/promo/crosspromo/CPItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/framework/native/LumoUtils.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPNSData.h"

namespace tt {

namespace {
eng::ComponentRegistration<CPItem> registration("CPItem");
constexpr const char* kWaitTask = "WaitUntilNear";
}  // namespace

void CPItem::reflect(eng::FieldTable<CPItem>& t) {
    t.field("icon", &CPItem::icon);
}

void CPItem::start() {
    if (auto* button = gameObject()->getComponent<eng::Button>())
        clickListener_ = button->onClick.subscribe([this] { OnClick(); });
    else
        eng::Log::error("CPItem: '" + gameObject()->name() + "' has no button; it cannot be tapped");
    started = true;
}

void CPItem::SetInfo(const std::string& newLink, const std::string& newIconUrl, bool isStart) {
    link = newLink;
    iconUrl = newIconUrl;
    isStartPageItem = isStart;
    // Lets onEnable tell a filled item from one without data, such as the template, which must not
    // start a wait.
    hasInfo_ = true;
    gameObject()->setActive(true);
    if (isStartPageItem)
        AskIcon();
    else
        StartWaiting();
}

void CPItem::onEnable() {
    // A wait stopped by a closed pop-up picks up again when the pop-up is shown.
    if (hasInfo_ && !isStartPageItem && !handled) StartWaiting();
}

// An inactive item is left to onEnable. SetInfo and onEnable can both come here for one
// activation, so the old task is stopped first and a single wait remains.
void CPItem::StartWaiting() {
    if (handled || !gameObject()->activeInHierarchy()) return;
    stopTask(kWaitTask);
    startTask(kWaitTask, WaitUntilNear());
}

// The item can be destroyed while the task is suspended, so the handle is tested again after each
// resumption.
eng::Task CPItem::WaitUntilNear() {
    eng::Handle<CPItem> self(this);
    co_await eng::waitUntil([self] { return !self || self->started; });
    while (self) {
        const float x = self->transform()->localPosition().x;
        const eng::Transform* parent = self->transform()->parent();
        const float parentX = parent ? parent->localPosition().x : 0.0f;
        // An item at x 2000 passes once its list stands at -500, as 2000 - 500 = 1500.
        if (x + parentX <= kNearX) break;
        co_await eng::nextFrame();
    }
    if (self) self->AskIcon();
}

void CPItem::AskIcon() {
    if (handled) return;
    // Set before the checks below, so an item without a URL or a manager is not tried again at the
    // next enabling.
    handled = true;
    if (iconUrl.empty()) return;  // no icon for this app: the template's picture stays
    CPManager* manager = CPManager::instance();
    if (!manager) {
        eng::Log::warning("CPItem: no CPManager; the icon of '" + gameObject()->name() +
                          "' is not asked for");
        return;
    }
    iconItem = manager->AppendIcon(iconUrl);
    if (iconItem->isReady) {
        ShowIcon();
        return;
    }
    iconListener_ = iconItem->OnLoaded.subscribe([this] {
        iconListener_.reset();
        ShowIcon();
    });
}

void CPItem::ShowIcon() {
    if (!iconItem || !iconItem->sprite) return;
    if (eng::UIImage* image = icon.get()) image->setSprite(iconItem->sprite);
}

// In the pop-up position 7 still gives a text and position 8 gives none; start-page positions have
// no limit.
std::string CPItem::EventFor(bool isStartPageItem, int position) {
    if (isStartPageItem) return "外推荐" + std::to_string(position) + "位置的点击次数";
    if (position <= kMaxCountedSlot) return "内推荐" + std::to_string(position) + "位置的点击次数";
    return {};
}

void CPItem::OnClick() {
    // The index counts from 0 among all children of the parent, so anything placed ahead of the
    // items shifts the reported position.
    const int position = transform()->siblingIndex() + 1;
    const std::string event = EventFor(isStartPageItem, position);
    if (!event.empty()) CPNSData::OnLogEvent().raise(event);
    LumoUtils::OpenInStore(link);
}

}  // namespace tt
