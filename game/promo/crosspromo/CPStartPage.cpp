/*
 * Runs the corner in two stages: start() wires the buttons, then either calls OnReady at once or
 * waits for the configuration's event. OnReady fills the corner from the parsed data, taking
 * shared icon items from the manager and showing each button now or when its item reports the
 * picture. Taps raise their analytics text first and act afterwards. The manager is looked up anew
 * at each use, and its absence is tolerated everywhere.
 */
#include "game/promo/crosspromo/CPStartPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"
#include "game/framework/native/LumoUtils.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPNSData.h"

namespace tt {

namespace {
eng::ComponentRegistration<CPStartPage> registration("CPStartPage");
}  // namespace

void CPStartPage::reflect(eng::FieldTable<CPStartPage>& t) {
    t.field("btnHot", &CPStartPage::btnHot)
        .field("btnFeatured", &CPStartPage::btnFeatured)
        .field("btnParent", &CPStartPage::btnParent)
        .field("itemTpl", &CPStartPage::itemTpl)
        .field("itemContainer", &CPStartPage::itemContainer);
}

void CPStartPage::SetShown(const eng::Handle<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.get()) b->gameObject()->setActive(shown);
}

void CPStartPage::start() {
    if (eng::Button* b = btnParent.get())
        buttonListeners_ += b->onClick.subscribe([this] { OnParent(); });
    else
        eng::Log::error("CPStartPage: no parents' button");
    if (eng::Button* b = btnHot.get()) buttonListeners_ += b->onClick.subscribe([this] { OnHot(); });
    if (eng::Button* b = btnFeatured.get())
        buttonListeners_ += b->onClick.subscribe([this] { OnFeatured(); });
    // Hidden before the readiness check below: OnReady may run inside this very call and show
    // them, and hiding them later would undo that.
    SetShown(btnHot, false);
    SetShown(btnFeatured, false);
    Config& config = CPNSData::config();
    if (config.IsReady())
        OnReady();
    else
        readyListener_ = config.OnReady.subscribe([this] { OnReady(); });
}

void CPStartPage::OnReady() {
    // Ends the wait, so the row is filled only once; when start() called directly there is no
    // subscription to drop.
    readyListener_.reset();
    CPManager* manager = CPManager::instance();
    if (!manager) {
        eng::Log::error("CPStartPage: no CPManager; the promotion corner stays empty");
        return;
    }
    if (manager->TakeAutoOpen()) manager->ShowRecDetail();
    const ConfigData& data = CPNSData::config().config;

    if (!data.rec.icon.empty()) {
        // ConfigData::Parse asked for this same prefixed URL, so this normally joins the item
        // already queued.
        featureIconItem = manager->AppendIcon(data.rec.icon);
        if (featureIconItem->isReady) {
            ShowWithIcon(btnFeatured, featureIconItem);
        } else {
            featureIconListener_ = featureIconItem->OnLoaded.subscribe([this] {
                featureIconListener_.reset();
                ShowWithIcon(btnFeatured, featureIconItem);
            });
        }
    }
    if (!data.hoticon.empty()) {
        hotIconItem = manager->AppendIcon(data.hoticon);
        if (hotIconItem->isReady) {
            ShowWithIcon(btnHot, hotIconItem);
        } else {
            hotIconListener_ = hotIconItem->OnLoaded.subscribe([this] {
                hotIconListener_.reset();
                ShowWithIcon(btnHot, hotIconItem);
            });
        }
    } else {
        SetShown(btnHot, true);  // its own picture
    }

    CPItem* tpl = itemTpl.get();
    eng::Transform* container = itemContainer.get();
    if (!tpl || !container) {
        if (!data.startPageList.empty())
            eng::Log::error("CPStartPage: no item template or row; the start page's icons are not shown");
        return;
    }
    // The list follows the order of `reclist`, and an index given twice there makes two items in
    // the row.
    for (const GameItem& game : data.startPageList) {
        eng::GameObject* copy = eng::instantiate(*tpl->gameObject(), container);
        CPItem* item = copy ? copy->getComponent<CPItem>() : nullptr;
        if (item) item->SetInfo(game.link, game.icon, true);
    }
}

void CPStartPage::ShowWithIcon(const eng::Handle<eng::Button>& button,
                               const std::shared_ptr<IconItem>& item) {
    eng::Button* b = button.get();
    if (!b || !item || !item->sprite) return;
    // The picture goes on before the button is activated, so the button does not appear with its
    // old one. A button without a UIImage is still shown.
    if (auto* image = b->gameObject()->getComponent<eng::UIImage>()) image->setSprite(item->sprite);
    b->gameObject()->setActive(true);
}

void CPStartPage::OnParent() {
    CPNSData::OnLogEvent().raise(kParentEvent);
    CPManager* manager = CPManager::instance();
    if (!manager) {
        eng::Log::error("CPStartPage: no CPManager; the parents' button does nothing");
        return;
    }
    // The callback captures nothing and finds the manager again, because the answer comes later,
    // when this page or the manager may be gone.
    manager->ShowParentVerify([](bool passed) {
        if (!passed) return;
        if (CPManager* m = CPManager::instance()) m->ShowParent();
    });
}

void CPStartPage::OnHot() {
    CPNSData::OnLogEvent().raise(kHotEvent);
    if (CPManager* manager = CPManager::instance()) manager->ShowRecDetail();
}

void CPStartPage::OnFeatured() {
    CPNSData::OnLogEvent().raise(kFeaturedEvent);
    LumoUtils::OpenInStore(CPNSData::config().config.rec.link);
}

void CPStartPage::onDestroy() {
    // These three callbacks capture this page, while the configuration and the shared icon items
    // can outlive it; a subscription left behind would call into a destroyed object.
    readyListener_.reset();
    hotIconListener_.reset();
    featureIconListener_.reset();
    // At quit everything goes anyway.
    if (eng::Engine::current().hasQuit()) return;
    if (CPManager* manager = CPManager::instance()) manager->ClosePages();
}

}  // namespace tt
