#pragma once
// The lab's monitor: its camera draws into a render texture shown on the monitor's screen, and a
// snap shows a still of what the camera saw on the monitor's photo frame.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"

namespace tt::kitdemo {

class KitMonitor : public eng::Behaviour {
public:
    eng::Handle<eng::Camera> camera;
    eng::Handle<eng::SpriteRenderer> screen;
    eng::Handle<eng::SpriteRenderer> still;
    int width = 192;
    int height = 108;

    void awake() override;
    void Snap();
    // Pixels of the last still that differ from its corner (the camera's background).
    int stillPixelsShown() const { return shown_; }

    static void reflect(eng::FieldTable<KitMonitor>& t) {
        t.field("camera", &KitMonitor::camera)
            .field("screen", &KitMonitor::screen)
            .field("still", &KitMonitor::still)
            .field("width", &KitMonitor::width)
            .field("height", &KitMonitor::height);
    }

private:
    std::shared_ptr<eng::RenderTexture> target_;
    int shown_ = 0;
};

}  // namespace tt::kitdemo
