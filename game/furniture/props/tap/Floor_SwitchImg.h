#pragma once
// A gallery: each click of its button hides every picture of `imgObjs`, shows the next one (the
// first click the second) and lets the frame `floatTf` spring open from flat in 0.2 s.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class Floor_SwitchImg : public eng::Behaviour {
public:
    static constexpr float kOpenSeconds = 0.2f;

    eng::Handle<MyCollButton> btn;
    std::vector<eng::Handle<eng::GameObject>> imgObjs;
    eng::Handle<eng::Transform> floatTf;
    int nowIndex = 0;
    eng::Tween floatTfScaleTween;

    void start() override;
    void onDestroy() override;
    void Switch();

    static void reflect(eng::FieldTable<Floor_SwitchImg>& t) {
        t.field("btn", &Floor_SwitchImg::btn)
            .field("imgObjs", &Floor_SwitchImg::imgObjs)
            .field("floatTf", &Floor_SwitchImg::floatTf)
            .field("nowIndex", &Floor_SwitchImg::nowIndex);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
