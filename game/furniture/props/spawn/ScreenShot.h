#pragma once
// Captures what a camera sees into a new opaque texture: the camera draws once into a render
// texture of the rect's size, the rect is read back with full alpha (a photo has no holes), and
// the camera's target is cleared afterwards. A missing camera or an empty rect gives nothing.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace tt {

class ScreenShot : public eng::Behaviour {
public:
    // Larger rects are refused: a photo is a small picture.
    static constexpr int kMaxSide = 4096;

    std::shared_ptr<eng::Texture> CaptureCamera(eng::Camera* camera, const eng::Rect& rect) const;

    static void reflect(eng::FieldTable<ScreenShot>&) {}
};

}  // namespace tt
