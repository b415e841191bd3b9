#pragma once
// A sign (a UI button) that opens a more-apps page.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/promo/moreapps/MoreAppsPage.h"

namespace tt {

class MoreAppsSign : public eng::Behaviour {
public:
    eng::Handle<MoreAppsPage> page;

    void start() override;

    static void reflect(eng::FieldTable<MoreAppsSign>& t) { t.field("page", &MoreAppsSign::page); }

private:
    eng::Subscription clickListener_;
};

}  // namespace tt
