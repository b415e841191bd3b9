#pragma once
// A collider button to the maker's developer page: on the Huawei store for this app's Huawei
// edition (its package id ends with ".huawei"), otherwise on the Google Play store. Its collider
// comes from the scene: unlike other collider buttons it adds none.
#include "engine/core/Event.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class MoreApp_All final : public MyCollButton {
public:
    void start() override;

    static void reflect(eng::FieldTable<MoreApp_All>& t) { reflectCollButton(t); }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
