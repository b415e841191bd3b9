#pragma once
// A collider button to this app's review page on the Android store. Its collider comes from the
// scene: unlike other collider buttons it adds none.
#include "engine/core/Event.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class HaoPingBtn final : public MyCollButton {
public:
    void start() override;

    static void reflect(eng::FieldTable<HaoPingBtn>& t) { reflectCollButton(t); }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
