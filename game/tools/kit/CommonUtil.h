#pragma once
// Static helpers of the kit: a sprite pressed this frame, scene loads by name or build index,
// the language, and whether a point lies in a sprite's horizontal span.
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace tt::kit::Util {

class CommonUtil {
public:
    // True in the frame the left button went down over the sprite (main camera, the sprite's z).
    static bool SpriteBtn(const eng::SpriteRenderer* sr);
    // True when `sr`'s bounds hold the screen point (pixels) as seen by the main camera.
    static bool SpriteUnderPointer(const eng::SpriteRenderer* sr, const eng::Vector2& screenPoint);
    static void ToScene(const std::string& name);
    static void ToScene(int buildIndex);
    static bool IsChinese();
    static bool PointBoxSameColumn(const eng::SpriteRenderer* sr, const eng::Vector3& point);
};

}  // namespace tt::kit::Util
