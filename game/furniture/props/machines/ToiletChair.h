#pragma once
// A toilet seat: while something sits in its vessel, the toilet's collider button (the first on
// this object or above it) ignores taps, so the toilet does not flush under a sitter.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class ToiletChair : public eng::Behaviour {
public:
    eng::Handle<MyCollButton> myCollButton;

    void start() override;
    void onDestroy() override;

    static void reflect(eng::FieldTable<ToiletChair>&) {}

private:
    void SetBusy(bool busy);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
