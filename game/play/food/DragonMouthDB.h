#pragma once
// A figure's mouth on an armature (the dragon): fed, it plays its eating animation once and makes
// the eating sound `delayTime` seconds later.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace tt {

class PlayAnimRandomTime;

class DragonMouthDB final : public eng::Behaviour {
public:
    eng::Handle<PlayAnimRandomTime> playAnimRandom;
    std::string eatAnimName;
    float delayTime = 0;

    void start() override;

    static void reflect(eng::FieldTable<DragonMouthDB>& t) {
        t.field("playAnimRandom", &DragonMouthDB::playAnimRandom)
            .field("eatAnimName", &DragonMouthDB::eatAnimName)
            .field("delayTime", &DragonMouthDB::delayTime);
    }

private:
    void Eat();
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
