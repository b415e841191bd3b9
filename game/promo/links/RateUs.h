#pragma once
// A UI button to this app's review page on the Android store, with its label in two languages:
// the children "lang/zh" and "lang/en", of which the one not matching the system language is
// switched off.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace tt {

class RateUs final : public eng::Behaviour {
public:
    void start() override;

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
