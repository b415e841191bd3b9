#pragma once
// The descriptor fields of a drop target that the goods' drop rule and placement read, as the
// target holds them at the moment of asking.
#include "engine/math/Ease.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

struct DropTargetInfo {
    _MyTitleEnum title = _MyTitleEnum::rock;
    int maxCount = -1;
    int pointCount = 0;
    eng::Ease putInEase = eng::Ease::OutBounce;
    bool objInVessel = true;
    bool limitWidth = false;
    bool limitHeight = false;
    bool onlyInclude = false;
    InVesselZBaseType zBaseType = InVesselZBaseType::thisZ;
    InVesselXType getXType = InVesselXType::limitInVessel;
};

}  // namespace tt
