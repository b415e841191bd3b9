#pragma once
// A stand that gives what it holds a fixed pose: each item laid on it turns to the angles and takes
// the scale of the stand's first child.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class Vessel_PRS : public Vessel {
public:
    static constexpr float kPoseSeconds = 0.2f;

    eng::Handle<eng::Transform> point_Tf;

    Vessel_PRS() { Reset(); }

    void start() override;
    // Editor defaults.
    void Reset() {
        maxCount = 1;
        pointCount = 1;
        onlyInclude = true;
    }

    static void reflect(eng::FieldTable<Vessel_PRS>& t) { reflectVessel(t); }

private:
    void Pose(Goods* item);
};

}  // namespace tt
