/*
 * Fills a page with icons of other apps, as side columns or as one seasonal scrolling list. awake
 * finds the child objects by path and gives the adapters their host and callback; start runs the
 * fetch; once an answer has come, LoadIcons hands AppItem cells to the adapters, which call
 * AppInfoDVCallback for the views they make. The answer lives in source_, shared with the cells.
 * Fetching, view making and icon loading run as tasks on this component, so closing the page
 * interrupts them and onEnable takes up unfinished loads.
 */
#include "game/promo/moreapps/MoreApp.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace tt {

namespace {
eng::ComponentRegistration<MoreApp> registration("MoreApp");

// Null when the root, the path or the component is missing, so a page may leave out parts it does
// not use.
template <class T>
T* partOn(eng::Transform* root, const char* path) {
    eng::Transform* found = root ? root->find(path) : nullptr;
    return found ? found->gameObject()->getComponent<T>() : nullptr;
}
}  // namespace

void MoreApp::reflect(eng::FieldTable<MoreApp>& t) {
    t.field("m_ifShowMoreAppIcon", &MoreApp::m_ifShowMoreAppIcon)
        .field("m_ifShowAdTxt", &MoreApp::m_ifShowAdTxt)
        .field("m_ifChristmas", &MoreApp::m_ifChristmas)
        .field("m_defChristSize", &MoreApp::m_defChristSize)
        .field("m_christmasLayout", &MoreApp::m_christmasLayout)
        .field("m_christborderRange", &MoreApp::m_christborderRange)
        .field("m_ifRightFirst", &MoreApp::m_ifRightFirst)
        .field("m_ifShowSubList", &MoreApp::m_ifShowSubList)
        .field("m_llayout", &MoreApp::m_llayout)
        .field("m_lborderRange", &MoreApp::m_lborderRange)
        .field("m_rlayout", &MoreApp::m_rlayout)
        .field("m_rborderRange", &MoreApp::m_rborderRange);
}

void MoreApp::awake() {
    // Cells start their icon tasks on this host; AppItem::LoadData gives up with a warning when it
    // is not set.
    source_->routineFactory = eng::Handle<eng::Behaviour>(this);
    eng::Transform* self = gameObject()->transform();
    ba_l = partOn<BaseAdapter>(self, "l");
    ba_r = partOn<BaseAdapter>(self, "r");
    if (eng::Transform* l = self->find("l")) l_ = l->gameObject();
    if (eng::Transform* r = self->find("r")) r_ = r->gameObject();
    eng::Transform* seasonal = self->find("ChristmasSV");
    if (seasonal) christmasSV_ = seasonal->gameObject();
    rts_chiristas = partOn<eng::RectTransform>(self, "ChristmasSV");
    sr_christmas = partOn<eng::ScrollRect>(self, "ChristmasSV");
    rts_viewport = partOn<eng::RectTransform>(seasonal, "Viewport");
    rts_ba = partOn<eng::RectTransform>(seasonal, "Viewport/Content");
    ba_christmas = partOn<BaseAdapter>(seasonal, "Viewport/Content");
    txt_ad = partOn<eng::Text>(seasonal, "ad");
    const auto bind = [this](eng::GameObject& view, const AdapterItemPtr& item, int position) {
        AppInfoDVCallback(view, item, position);
    };
    for (BaseAdapter* adapter : {ba_l.get(), ba_r.get(), ba_christmas.get()}) {
        if (!adapter) continue;
        // The host is this component and not the adapter's own object, so the seasonal pass can
        // start while ChristmasSV is still inactive; LoadIcons switches it on only after Init.
        adapter->CoroutineFactory = eng::Handle<eng::Behaviour>(this);
        adapter->callback = bind;
    }
}

void MoreApp::start() {
    startTask("MoreApp", Run());
}

void MoreApp::onEnable() {
    // Before start has run, start itself will launch Run; going on here would fetch twice.
    if (!started()) return;
    // Closing the page stopped its tasks: finish what was left.
    if (!fetched_) {
        startTask("MoreApp", Run());
        return;
    }
    // Cells that have a view but no icon load again from the beginning; finished ones keep their
    // picture.
    for (auto* list : {&l_apps, &r_apps, &ChristmasList})
        for (const AdapterItemPtr& entry : *list)
            if (auto cell = std::dynamic_pointer_cast<AppItem>(entry);
                cell && cell->Obj && !cell->ifIconLoaded)
                cell->LoadData();
}

eng::Task MoreApp::Run() {
    co_await MoreAppSource::Fetch(source_, m_ifShowMoreAppIcon, "MoreApp '" + gameObject()->name() + "'");
    // Set whether or not an answer came, so reopening the page does not repeat a fetch that has
    // already ended.
    fetched_ = true;
    if (!source_->serverData) co_return;
    LoadIcons();
}

eng::Vector2 MoreApp::CurAdaptedScreenSize() {
    if (!curAdaptedScreenSize_)
        curAdaptedScreenSize_ = MoreAppSource::AdaptedScreenSize(eng::Screen::width(), eng::Screen::height());
    return *curAdaptedScreenSize_;
}

void MoreApp::SetActive(const eng::Component* part, bool active) {
    if (part) part->gameObject()->setActive(active);
}

void MoreApp::LoadIcons() {
    if (!source_->serverData) return;
    if (m_ifChristmas) {
        if (eng::GameObject* l = l_.get()) l->setActive(false);
        if (eng::GameObject* r = r_.get()) r->setActive(false);
        LoadChristmasListData();
    } else {
        // m_ifRightFirst swaps only which side is filled first; each side keeps its own list,
        // layout and margins.
        BaseAdapter* mainba = m_ifRightFirst ? ba_r.get() : ba_l.get();
        BaseAdapter* subba = m_ifRightFirst ? ba_l.get() : ba_r.get();
        std::vector<AdapterItemPtr>& mainList = m_ifRightFirst ? r_apps : l_apps;
        std::vector<AdapterItemPtr>& subList = m_ifRightFirst ? l_apps : r_apps;
        const EAppIconLayout mainLayout = m_ifRightFirst ? m_rlayout : m_llayout;
        const EAppIconLayout subLayout = m_ifRightFirst ? m_llayout : m_rlayout;
        const eng::Vector2 mainRange = m_ifRightFirst ? m_rborderRange : m_lborderRange;
        const eng::Vector2 subRange = m_ifRightFirst ? m_lborderRange : m_rborderRange;
        if (!mainba)
            eng::Log::warning("MoreApp '" + gameObject()->name() + "': no main column; it shows nothing");
        LoadSingleListData(mainba, mainList, mainLayout, mainRange, true, 0);
        // Must follow the main call, which fills mainList; its size is where the sub list starts
        // in the apps.
        LoadSingleListData(subba, subList, subLayout, subRange, false, static_cast<int>(mainList.size()));
    }
    if (eng::GameObject* seasonal = christmasSV_.get()) seasonal->setActive(m_ifChristmas);
    SetActive(txt_ad.get(), m_ifShowAdTxt);
}

// Obj and index are left for AppInfoDVCallback, which sets them when the view exists. viewportSize
// is copied, so a seasonal list must work it out before the first call.
std::shared_ptr<AppItem> MoreApp::MakeItem(const app& entry, BaseAdapter* adapter) {
    auto item = std::make_shared<AppItem>();
    item->serverData = source_->serverData;
    item->itemData = entry;
    item->ifChristmas = m_ifChristmas;
    item->ifShowMoreappIcon = m_ifShowMoreAppIcon;
    item->viewportSize = viewportSize;
    item->rts_viewport = rts_viewport;
    item->rtsba = adapter ? adapter->gameObject()->getComponent<eng::RectTransform>() : nullptr;
    item->source = source_;
    return item;
}

void MoreApp::LoadSingleListData(BaseAdapter* adapter, std::vector<AdapterItemPtr>& list,
                                 EAppIconLayout layout, eng::Vector2 borderRange, bool isMain,
                                 int mainCount) {
    if (!isMain && !m_ifShowSubList) return;
    if (!adapter) return;
    const std::vector<app>& apps = source_->serverData->apps;
    const int appCount = static_cast<int>(apps.size());
    // The sub list continues after the main one; with every app used it repeats the last.
    const int start = isMain ? 0 : std::max(0, std::min(mainCount, appCount - 1));
    // With 10 apps and 4 in the main list, a sub list's start is 4; with 4 apps it is min(4, 3) =
    // 3; with none, min gives -1 and max lifts it to 0, so the loop below adds nothing.
    int count = 0;
    auto* column = adapter->gameObject()->getComponent<eng::RectTransform>();
    if (layout == EAppIconLayout::ConstraitBetweenWidgets) {
        // An adapted height of 1920 with margins 300 and 400 moves the column by (400 - 300) / 2 =
        // 50 and leaves 1220, and 1220 / 215 = 5.67 gives 5 icons. Margins that use up the height
        // give 0.
        const float top = borderRange.x;
        const float bottom = borderRange.y;
        if (column) column->setAnchoredPosition({0.0f, (bottom - top) / 2.0f});
        const float room = CurAdaptedScreenSize().y - top - bottom;
        count = room > 0.0f ? static_cast<int>(std::floor(room / AppItem::ICON_SIZE)) : 0;
        if (count == 0)
            eng::Log::warning("MoreApp '" + gameObject()->name() + "': the margins of '" +
                              adapter->gameObject()->name() + "' leave no room for an icon");
    } else {
        if (column) column->setAnchoredPosition({0.0f, 0.0f});
        count = source_->ifPad ? 5 : 4;
    }
    // Old cells may still have tasks that hold them; such a task ends at its next test of Obj once
    // the Clear below has destroyed the view.
    list.clear();
    for (int i = start; i < appCount && static_cast<int>(list.size()) < count; ++i)
        list.push_back(MakeItem(apps[static_cast<std::size_t>(i)], adapter));
    adapter->Init(list, AdapterReloadType::Clear);
}

void MoreApp::LoadChristmasListData() {
    eng::RectTransform* listRect = rts_chiristas.get();
    if (!listRect || !ba_christmas) {
        eng::Log::warning("MoreApp '" + gameObject()->name() +
                          "': no seasonal list ('ChristmasSV' with 'Viewport/Content'); it shows nothing");
        return;
    }
    if (m_christmasLayout == EAppIconLayout::ConstraitBetweenWidgets) {
        const float top = m_christborderRange.x;
        const float bottom = m_christborderRange.y;
        listRect->setAnchoredPosition({0.0f, (bottom - top) / 2.0f});
        const float height = CurAdaptedScreenSize().y - top - bottom;
        if (height <= 0.0f) {
            eng::Log::warning("MoreApp '" + gameObject()->name() +
                              "': the seasonal list's margins leave no room; it shows nothing");
            return;
        }
        // The width stays; a height of 1920 with margins 200 and 300 gives 1420.
        listRect->setSizeDelta({listRect->sizeDelta().x, height});
    } else {
        listRect->setSizeDelta(m_defChristSize);
    }
    // The fixed size gets the same reach as the fitted one; left at 0, every icon below the first
    // would wait until scrolled to the top.
    const eng::RectTransform* viewport = rts_viewport.get();
    viewportSize = listRect->sizeDelta().y +
                   (viewport ? viewport->anchoredPosition().y + viewport->sizeDelta().x : 0.0f);
    // viewportSize has its final value from here on, and MakeItem copies it into each cell for
    // FarBelowViewport.
    ChristmasList.clear();
    // Every app gets a cell, with no limit on the count; the cells put off their icon fetches
    // until the list has scrolled near them.
    for (const app& entry : source_->serverData->apps) {
        std::shared_ptr<AppItem> item = MakeItem(entry, ba_christmas.get());
        item->sr_base = sr_christmas;
        ChristmasList.push_back(std::move(item));
    }
    ba_christmas->Init(ChristmasList, AdapterReloadType::Clear);
}

void MoreApp::AppInfoDVCallback(eng::GameObject& view, const AdapterItemPtr& item, int position) {
    auto cell = std::dynamic_pointer_cast<AppItem>(item);
    if (!cell) return;
    // Init reads Obj and the icon's turn reads index, so both are set before the calls below.
    cell->Obj = eng::Handle<eng::GameObject>(&view);
    cell->index = position;
    if (cell->Init()) cell->LoadData();
}

}  // namespace tt
