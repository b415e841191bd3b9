#pragma once
// A bath toy that sprays while held: its particle system (`part`) emits nothing until a finger
// takes the goods; then the authored rate over time comes back at once and the rate over
// distance a frame later (so the jump to the finger draws no trail), and both drop to 0 on
// release. A looped sound plays while held.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class Goods;

class Spa_DragShowEffect : public eng::Behaviour {
public:
    eng::Handle<eng::ParticleSystem> part;
    SoundType playSound = SoundType::none;
    PlayingSound sourceItem;
    float playRateOverTime = 0;
    float playRateOverDistance = 0;
    eng::Handle<Goods> goods;

    void start() override;

    static void reflect(eng::FieldTable<Spa_DragShowEffect>& t) {
        t.field("part", &Spa_DragShowEffect::part).field("playSound", &Spa_DragShowEffect::playSound);
    }

private:
    void OnPress();
    void OnRelease();
    void SetRates(float overTime, float overDistance);

    eng::TaskHandle distanceLater_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
