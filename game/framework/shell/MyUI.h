#pragma once
// The scene UI of "Main": shows the back button in every scene except those listed to hide it.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/shell/Back_Btn.h"

namespace tt {

class MyUI final : public MonoSingleton<MyUI> {
public:
    eng::Handle<Back_Btn> backBtn;

    void start() override;

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
