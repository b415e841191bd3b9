#pragma once
// A UI button to one of the maker's apps in the map's table: its Huawei store page in this app's
// Huawei edition (a package id ending with "huawei"), else its Android store page.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace tt {

class MoreApp_Btn final : public eng::Behaviour {
public:
    std::string itemName;

    void start() override;

    static void reflect(eng::FieldTable<MoreApp_Btn>& t) { t.field("itemName", &MoreApp_Btn::itemName); }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
