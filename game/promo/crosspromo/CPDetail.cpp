/*
 * Fills a promotion pop-up from the downloaded configuration and slides it into place. start wires
 * the buttons, requests two icons through CPManager and clones the template once per listed app;
 * onEnable refits the panel; Show activates the object and runs the slide, whose end brings the
 * close button back. Icons and list are read from the configuration only in start, so one that
 * arrives later does not fill them, while the two featured links are read at each click.
 */
#include "game/promo/crosspromo/CPDetail.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIImage.h"
#include "game/framework/native/LumoUtils.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPNSData.h"

namespace tt {

namespace {
eng::ComponentRegistration<CPDetail> registration("CPDetail");

// From this aspect up the panel takes 90% of the height; at 4:3 (1.33) and below, 80%.
constexpr float kWideAspect = 1.77f;
constexpr float kNarrowAspect = 1.33f;
// Equals kWideAspect - kNarrowAspect (1.77 - 1.33), so the blend reaches 1 just where the wide
// case begins; change the three together.
constexpr float kBlendSpan = 0.44f;
}  // namespace

void CPDetail::reflect(eng::FieldTable<CPDetail>& t) {
    t.field("btnClose", &CPDetail::btnClose)
        .field("newGameItem", &CPDetail::newGameItem)
        .field("featuredGameItem", &CPDetail::featuredGameItem)
        .field("itemTpl", &CPDetail::itemTpl)
        .field("listContainer", &CPDetail::listContainer)
        .field("content", &CPDetail::content);
}

eng::Vector2 CPDetail::AnchorsFor(float aspect) {
    if (aspect >= kWideAspect) return {0.05f, 0.95f};
    const float t = std::clamp((aspect - kNarrowAspect) / kBlendSpan, 0.0f, 1.0f);
    return {0.1f - 0.05f * t, 0.9f + 0.05f * t};
}

void CPDetail::FitToScreen() {
    eng::RectTransform* panel = content.get();
    if (!panel) return;
    const float height = static_cast<float>(eng::Screen::height());
    // A height of 0 would divide by zero, so it takes the wide layout.
    const float aspect = height > 0 ? static_cast<float>(eng::Screen::width()) / height : kWideAspect;
    const eng::Vector2 y = AnchorsFor(aspect);
    // Equal x anchors keep the panel centred without stretching its width; only the height follows
    // the screen.
    panel->setAnchorMin({0.5f, y.x});
    panel->setAnchorMax({0.5f, y.y});
}

void CPDetail::onEnable() {
    FitToScreen();
}

void CPDetail::SetCloseShown(bool shown) {
    if (eng::Button* b = btnClose.get()) b->gameObject()->setActive(shown);
}

void CPDetail::start() {
    // The bare this relies on buttonListeners_, a member, dropping the subscription together with
    // the component.
    if (eng::Button* b = btnClose.get())
        buttonListeners_ += b->onClick.subscribe([this] { gameObject()->setActive(false); });
    else
        eng::Log::error("CPDetail: no close button; the pop-up cannot be closed");
    const ConfigData& data = CPNSData::config().config;
    // The link is looked up at the click, so the callback needs nothing from this component.
    if (eng::Button* b = newGameItem.get())
        buttonListeners_ += b->onClick.subscribe([] {
            CPNSData::OnLogEvent().raise(kNewGameEvent);
            LumoUtils::OpenInStore(CPNSData::config().config.newGame.link);
        });
    if (eng::Button* b = featuredGameItem.get())
        buttonListeners_ += b->onClick.subscribe([] {
            CPNSData::OnLogEvent().raise(kFeaturedEvent);
            LumoUtils::OpenInStore(CPNSData::config().config.feature.link);
        });
    TakeIcon(newIconItem, newIconListener_, data.newGame.icon, newGameItem);
    TakeIcon(featureIconItem, featureIconListener_, data.feature.icon, featuredGameItem);

    CPItem* tpl = itemTpl.get();
    eng::Transform* container = listContainer.get();
    if (!tpl || !container) {
        if (!data.detailList.empty())
            eng::Log::error("CPDetail: no item template or list; the list stays empty");
        return;
    }
    // Cloning happens only in start, so showing the pop-up again does not double the list.
    for (const GameItem& game : data.detailList) {
        eng::GameObject* copy = eng::instantiate(*tpl->gameObject(), container);
        CPItem* item = copy ? copy->getComponent<CPItem>() : nullptr;
        if (item) item->SetInfo(game.link, game.icon, false);
    }
}

// Without a URL or a manager the button keeps its template picture. An icon that is ready is put
// up at once; otherwise the listener waits for OnLoaded.
void CPDetail::TakeIcon(std::shared_ptr<IconItem>& slot, eng::Subscription& listener, const std::string& url,
                        const eng::Handle<eng::Button>& button) {
    if (url.empty()) return;
    CPManager* manager = CPManager::instance();
    if (!manager) return;
    slot = manager->AppendIcon(url);
    if (slot->isReady) {
        PutIcon(button, slot);
        return;
    }
    // The item's own event stores this callback, so a shared pointer in it would make the item
    // keep itself alive.
    std::weak_ptr<IconItem> weak = slot;
    eng::Subscription* token = &listener;
    listener = slot->OnLoaded.subscribe([button, weak, token] {
        token->reset();
        PutIcon(button, weak.lock());
    });
}

// The picture belongs to the button's first child, not to the button's own object; without such a
// child or image nothing changes.
void CPDetail::PutIcon(const eng::Handle<eng::Button>& button, const std::shared_ptr<IconItem>& item) {
    eng::Button* b = button.get();
    if (!b || !item || !item->sprite) return;
    eng::Transform* tf = b->transform();
    if (tf->childCount() == 0) return;
    if (auto* image = tf->child(0)->gameObject()->getComponent<eng::UIImage>())
        image->setSprite(item->sprite);
}

void CPDetail::Show() {
    gameObject()->setActive(true);
    // Hidden until the slide ends. A path that leaves without starting the slide must show it
    // again, as the one without a panel does, or the pop-up has no way to close.
    SetCloseShown(false);
    eng::RectTransform* panel = content.get();
    if (!panel) {
        SetCloseShown(true);
        return;
    }
    // A slide left from an earlier Show would go on moving the same panel, so it ends before the
    // position is reset.
    slide_.kill();
    eng::Transform* tf = panel->transform();
    eng::Vector3 p = tf->localPosition();
    // Starts half a screen height below the parent's origin, at -540 for a height of 1080, and
    // rises to kRestY.
    p.y = -0.5f * static_cast<float>(eng::Screen::height());
    tf->setLocalPosition(p);
    eng::Handle<CPDetail> self(this);
    slide_ = eng::Tweens::moveLocalY(tf, kRestY, kSlideSeconds).onComplete([self] {
        if (CPDetail* d = self.get()) d->SetCloseShown(true);
    });
}

// CPManager's map can keep the icon items longer than this pop-up, so their listeners are dropped
// here along with the tween.
void CPDetail::onDestroy() {
    slide_.kill();
    newIconListener_.reset();
    featureIconListener_.reset();
}

}  // namespace tt
