#pragma once
// Shows one object and hides another while the furniture piece above it is being placed (its
// outline shown), and swaps them back once it is placed: the beehive's bees hide while it moves.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace tt {

class Floor_ShowHideObjOnBorder : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> obj_OnBorderHide;
    eng::Handle<eng::GameObject> obj_OnBorderShow;

    void start() override;
    void onDestroy() override;
    void ShowBorder() { Swap(true); }
    void HideBorder() { Swap(false); }

    static void reflect(eng::FieldTable<Floor_ShowHideObjOnBorder>& t) {
        t.field("obj_OnBorderHide", &Floor_ShowHideObjOnBorder::obj_OnBorderHide)
            .field("obj_OnBorderShow", &Floor_ShowHideObjOnBorder::obj_OnBorderShow);
    }

private:
    void Swap(bool bordered);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
