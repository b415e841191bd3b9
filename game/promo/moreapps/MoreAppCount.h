#pragma once
// A row of a fixed number of the maker's apps (`showappIconCount`, 4 by default) under the child
// "Content" of `moreAppTf`: views already there are reused in child order, one per app (the rest
// are left as they are); otherwise cells are made from the `icon` template. Its cells neither
// tilt nor wait for scrolling. The app list is fetched once when it starts; the component hosts
// its cells' icon tasks itself.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/promo/moreapps/AppItem.h"
#include "game/promo/moreapps/MoreAppSource.h"

namespace tt {

class MoreAppCount : public eng::Behaviour {
public:
    bool m_ifShowMoreAppIcon = false;
    int showappIconCount = 4;
    eng::Handle<eng::Transform> moreAppTf;
    eng::Handle<eng::GameObject> icon;

    std::shared_ptr<const ServerData> serverData() const { return source_->serverData; }
    const std::vector<std::shared_ptr<AppItem>>& cells() const { return cells_; }

    // True once the start's fetch has ended, with or without a list.
    bool Fetched() const { return fetched_; }

    void awake() override;
    void start() override;
    void onEnable() override;

    static void reflect(eng::FieldTable<MoreAppCount>& t);

private:
    eng::Task Run();
    void FillRow();

    std::shared_ptr<MoreAppSource> source_ = std::make_shared<MoreAppSource>();
    std::vector<std::shared_ptr<AppItem>> cells_;
    bool fetched_ = false;
};

}  // namespace tt
