#pragma once
// Widens its camera on screens narrower than the design aspect (`width` : `height`), so the whole
// design width stays visible; with `isExpand` off it leaves the camera as it is.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class CamMatchWidth : public eng::Behaviour {
public:
    float width = 1920;
    float height = 1080;
    bool isExpand = false;

    void awake() override;

    static void reflect(eng::FieldTable<CamMatchWidth>& t);
};

}  // namespace tt
