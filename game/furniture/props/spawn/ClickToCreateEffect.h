#pragma once
// A prop that puffs an effect when tapped: at `createPoint` when it has one (a wand's tip), else
// where the finger let go. Its sound does not stack: a tap while the last one still plays is silent.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class ClickToCreateEffect : public MyCollButton {
public:
    std::shared_ptr<eng::Template> effect;
    eng::Handle<eng::Transform> createPoint;
    SoundType soundType = SoundType::none;
    PlayingSound sourceItem;

    void start() override;
    void Tap();

    static void reflect(eng::FieldTable<ClickToCreateEffect>& t) {
        reflectCollButton(t);
        t.field("effect", &ClickToCreateEffect::effect)
            .field("createPoint", &ClickToCreateEffect::createPoint)
            .field("soundType", &ClickToCreateEffect::soundType);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
