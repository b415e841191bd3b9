/*
 * Fetches the app list into a shared source, then turns its leading entries into a row of icon
 * cells. The first start launches Run as a task, and Run goes on to FillRow only if a list
 * arrived. Each cell shares the component's source and answer, so they stay alive as long as a
 * cell does. Enabling the component again either restarts an unfinished fetch or asks again for
 * icons that have not loaded.
 */
#include "game/promo/moreapps/MoreAppCount.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/framework/core/FindHelper.h"

namespace tt {

namespace {
eng::ComponentRegistration<MoreAppCount> registration("MoreAppCount");
}

void MoreAppCount::reflect(eng::FieldTable<MoreAppCount>& t) {
    t.field("m_ifShowMoreAppIcon", &MoreAppCount::m_ifShowMoreAppIcon)
        .field("showappIconCount", &MoreAppCount::showappIconCount)
        .field("moreAppTf", &MoreAppCount::moreAppTf)
        .field("icon", &MoreAppCount::icon);
}

void MoreAppCount::awake() {
    source_->routineFactory = eng::Handle<eng::Behaviour>(this);
}

void MoreAppCount::start() {
    startTask("MoreAppCount", Run());
}

void MoreAppCount::onEnable() {
    // An enable before start does nothing, because start launches the fetch itself.
    if (!started()) return;
    // Still false means Run never got past its fetch, so it begins again with a new request.
    if (!fetched_) {
        startTask("MoreAppCount", Run());
        return;
    }
    for (const auto& cell : cells_)
        if (cell->Obj && !cell->ifIconLoaded) cell->LoadData();
}

eng::Task MoreAppCount::Run() {
    co_await MoreAppSource::Fetch(source_, m_ifShowMoreAppIcon,
                                  "MoreAppCount '" + gameObject()->name() + "'");
    // Set before the list is checked: a failed fetch also counts as ended, and a later enable does
    // not ask again.
    fetched_ = true;
    if (!source_->serverData) co_return;
    FillRow();
}

void MoreAppCount::FillRow() {
    const std::string owner = "MoreAppCount '" + gameObject()->name() + "'";
    eng::Transform* row = moreAppTf.get();
    eng::Transform* content = row ? FindHelper::FindChild(row, "Content") : nullptr;
    if (!content) {
        eng::Log::warning(owner + ": no " + (row ? "'Content' under its row" : "row (moreAppTf)") +
                          "; it shows nothing");
        return;
    }
    const std::vector<app>& apps = source_->serverData->apps;
    const int appCount = static_cast<int>(apps.size());
    std::vector<eng::GameObject*> views;
    if (content->childCount() > 0) {
        // The views decide the length here, not showappIconCount: 6 views and 4 apps fill the
        // first 4.
        const int used = std::min(content->childCount(), appCount);
        for (int i = 0; i < used; ++i) views.push_back(content->child(i)->gameObject());
    } else {
        // A negative count becomes 0, and 3 apps with a count of 4 make 3 cells.
        const int made = std::min(appCount, std::max(0, showappIconCount));
        if (made > 0 && !icon) {
            eng::Log::warning(owner + ": no cell template (icon); it shows nothing");
            return;
        }
        for (int i = 0; i < made; ++i)
            if (eng::GameObject* view = eng::instantiate(*icon, content)) views.push_back(view);
    }
    cells_.clear();
    // Both branches keep views no longer than apps, so apps[i] is in range.
    for (std::size_t i = 0; i < views.size(); ++i) {
        eng::GameObject* view = views[i];
        view->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        view->setActive(true);
        auto cell = std::make_shared<AppItem>();
        cell->Obj = eng::Handle<eng::GameObject>(view);
        cell->serverData = source_->serverData;
        cell->itemData = apps[i];
        cell->index = static_cast<int>(i);
        cell->ifShowMoreappIcon = m_ifShowMoreAppIcon;
        cell->tilt = false;
        cell->source = source_;
        cells_.push_back(cell);
        // Init runs once the cell's fields are filled, and the icon is asked for only if it
        // succeeds.
        if (cell->Init()) cell->LoadData();
    }
}

}  // namespace tt
