#pragma once
// Widens its camera on screens narrower than the design aspect (`width` : `height`), so the whole
// design width stays visible; with `isExpand` off it leaves the camera as it is. The fit is made
// when the component is created, from the camera's own size, and made again from that size when
// the screen changes shape (a resized desktop window, fullscreen on and off).
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class CamMatchWidth : public eng::Behaviour {
public:
    float width = 1920;
    float height = 1080;
    bool isExpand = false;

    void awake() override;
    void update() override;

    static void reflect(eng::FieldTable<CamMatchWidth>& t);

private:
    void fit();

    float baseSize_ = 0;  // the camera's size before any fit; 0 until created
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};

}  // namespace tt
