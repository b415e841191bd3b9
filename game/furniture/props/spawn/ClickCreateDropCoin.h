#pragma once
// A treasure chest that drops a coin effect at each tap (at `createPoint`, else at the finger)
// with the coin sound.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class ClickCreateDropCoin : public MyCollButton {
public:
    std::shared_ptr<eng::Template> effect;
    eng::Handle<eng::Transform> createPoint;

    void start() override;
    void Tap();

    static void reflect(eng::FieldTable<ClickCreateDropCoin>& t) {
        reflectCollButton(t);
        t.field("effect", &ClickCreateDropCoin::effect)
            .field("createPoint", &ClickCreateDropCoin::createPoint);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
