#pragma once
// Fits its camera's orthographic size to the screen's shape against a reference resolution
// (`width` x `height`) once, when it is created.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt::kit {

class CameraUtil : public eng::Behaviour {
public:
    float width = 1920;
    float height = 1080;

    void awake() override;
    // The size for a screen of this many pixels; 0 when any input is not a positive size.
    static float fittedSize(float orthographicSize, float screenWidth, float screenHeight, float width,
                            float height);

    static void reflect(eng::FieldTable<CameraUtil>& t) {
        t.field("width", &CameraUtil::width).field("height", &CameraUtil::height);
    }
};

}  // namespace tt::kit
