#pragma once
// A basin whose contents bob: once the put-in move of an item has finished, the item's local y
// rises by `FloatY` over `floatDuration` seconds and sinks back, endlessly (the goods'
// `moveY_Tween`). Nothing bobs while `isFloat` is off; an item picked up before it has come to
// rest never starts. `FloatObjs` switches the bobbing of the items held on or smoothly back off.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class floatVessel : public Vessel {
public:
    bool isFloat = true;
    float FloatY = 0.5f;
    float floatDuration = 1.0f;

    // Unlike other vessels it does not run its title's start-up hook.
    void start() override;
    void onDestroy() override;
    // Sets `isFloat`; on, each item held starts a fresh bob from where it is (a running bob is
    // rewound and replaced, never stacked); off, each bob rewinds smoothly to its start.
    void FloatObjs(bool floatOn);
    // Starts the bob of one item from its current local y.
    void StartBob(Goods* item);

    static void reflect(eng::FieldTable<floatVessel>& t);

private:
    eng::Task BobAfterPutIn(eng::Handle<Goods> item);

    eng::Subscription added_;
};

}  // namespace tt
