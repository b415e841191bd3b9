#pragma once
// A rack: shows a whole outfit (drawn by its SetClothesDrawer) and, touched, hands the child the
// outfit as a dragged outfit that follows the finger. The rack keeps the finger, so the end of
// the touch reaches it and it lets go of the outfit it handed out on that touch. The press is
// counted once, by the rack: the router reaches the rack before the outfit (enabled later), and
// the outfit gives the finger back without counting when the rack lets it go.
#include "engine/assets/SerialEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class DragedClothes;

class YijiaClothes final : public TouchItem {
public:
    eng::Handle<DragedClothes> dragClothes_Obj;
    eng::SerialEvent<> onUndressClothes;
    eng::SerialEvent<> ondressClothes;

    void start() override;

    static void reflect(eng::FieldTable<YijiaClothes>& t) {
        reflectTouchItem(t);
        t.field("onUndressClothes", &YijiaClothes::onUndressClothes)
            .field("ondressClothes", &YijiaClothes::ondressClothes);
    }

private:
    void TouchDown();
    void TouchUp();
    // The outfit handed out by the touch now held, and that touch's finger.
    eng::Handle<DragedClothes> handedThisTouch_;
    int handFinger_ = -1;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
