#pragma once
// The descriptor of a drop target: its title (which goods may land on it), its capacity and item
// count, its outline (the first `pointCount` children), how an item moves onto it, what a full target
// does with the item it pushes out, and the flags the drop rules read. Vessels build on it; scene data
// gives every field.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"
#include "game/framework/core/MyEnum.h"
#include "game/play/vessels/KelvoEvent_Goods.h"
#include "game/play/vessels/KelvoEvent_Tf.h"

namespace tt {

class MyTitle : public eng::Behaviour {
public:
    _MyTitleEnum Mytitle = _MyTitleEnum::rock;
    // −1: unlimited. 0: the item is pushed out again at once (a pass-through target).
    int maxCount = -1;
    int itemCount = 0;
    int pointCount = 0;
    // Unset means the item is placed without motion.
    eng::Ease putInEase = eng::Ease::OutBounce;
    SetFull howDoWenSetFull = SetFull::toOtherBox;
    eng::Vector3 endPos{0.0f};
    bool ObjInVessel = true;
    bool limitWidth = false;
    bool limitHeight = false;
    bool onlyInclude = false;
    InVesselZBaseType zBaseType = InVesselZBaseType::thisZ;
    InVesselXType getXType = InVesselXType::limitInVessel;
    bool canOverride = true;
    KelvoEvent_Goods onChildAdded;
    KelvoEvent_Goods onChildRemoved;
    KelvoEvent_Tf onVesselFull;
    KelvoEvent_Goods onGoodsRebuildInVessel;
    KelvoEvent_Goods onEatFood;

    // Start-up hook: vessels override it to wire their events.
    void start() override {}

    static void reflect(eng::FieldTable<MyTitle>& t) { reflectTitle(t); }

protected:
    // The descriptor's fields, for the tables of derived targets.
    template <class T>
    static void reflectTitle(eng::FieldTable<T>& t) {
        t.field("Mytitle", &MyTitle::Mytitle)
            .field("maxCount", &MyTitle::maxCount)
            .field("itemCount", &MyTitle::itemCount)
            .field("pointCount", &MyTitle::pointCount)
            .field("putInEase", &MyTitle::putInEase)
            .field("howDoWenSetFull", &MyTitle::howDoWenSetFull)
            .field("endPos", &MyTitle::endPos)
            .field("ObjInVessel", &MyTitle::ObjInVessel)
            .field("limitWidth", &MyTitle::limitWidth)
            .field("limitHeight", &MyTitle::limitHeight)
            .field("onlyInclude", &MyTitle::onlyInclude)
            .field("zBaseType", &MyTitle::zBaseType)
            .field("getXType", &MyTitle::getXType)
            .field("canOverride", &MyTitle::canOverride)
            .field("onChildAdded", &MyTitle::onChildAdded)
            .field("onChildRemoved", &MyTitle::onChildRemoved)
            .field("onVesselFull", &MyTitle::onVesselFull)
            .field("onGoodsRebuildInVessel", &MyTitle::onGoodsRebuildInVessel)
            .field("onEatFood", &MyTitle::onEatFood);
    }
};

}  // namespace tt
