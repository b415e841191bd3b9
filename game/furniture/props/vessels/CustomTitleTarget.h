#pragma once
// Watches the drop target on its object: a goods tagged (CustomTitle) with exactly this
// `thisTitle` raises `isTitleIn(true)` when it enters and `isTitleIn(false)` when it leaves; other
// goods raise nothing.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace tt {

class Goods;

class CustomTitleTarget : public eng::Behaviour {
public:
    std::string thisTitle;
    eng::SerialEvent<bool> isTitleIn;

    void start() override;
    void onDestroy() override;
    // Whether the goods carries this target's tag.
    bool Matches(const Goods* goods) const;

    static void reflect(eng::FieldTable<CustomTitleTarget>& t) {
        t.field("thisTitle", &CustomTitleTarget::thisTitle).field("isTitleIn", &CustomTitleTarget::isTitleIn);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
