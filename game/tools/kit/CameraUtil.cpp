/*
 * Scales an orthographic camera's size by how the screen's shape compares with a reference shape.
 * The work happens once in awake(), so a later change of screen size has no effect. The camera
 * must sit on the same object; without one, or with an unusable size, the error is logged and the
 * camera is left alone.
 */
#include "game/tools/kit/CameraUtil.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<CameraUtil> registration("CameraUtil");

// Rejects NaN and infinity as well as zero and negatives, which also keeps the divisions in
// fittedSize() from having a zero divisor.
bool positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}
}  // namespace

float CameraUtil::fittedSize(float orthographicSize, float screenWidth, float screenHeight, float width,
                             float height) {
    if (!positive(orthographicSize) || !positive(screenWidth) || !positive(screenHeight) ||
        !positive(width) || !positive(height))
        return 0.0f;
    // Compares height over width on both sides. With size 6, a 1000 x 1500 screen and a 1000 x
    // 1000 reference, this is 6 * (1.5 / 1) = 9; equal shapes return the size unchanged.
    return orthographicSize * ((screenHeight / screenWidth) / (height / width));
}

void CameraUtil::awake() {
    auto* camera = gameObject()->getComponent<eng::Camera>();
    if (!camera) {
        eng::Log::error("CameraUtil on '" + gameObject()->name() +
                        "': no camera on the object; nothing fitted");
        return;
    }
    const float before = camera->orthographicSize();
    eng::Log::info("CameraUtil: size before " + std::to_string(before));
    const float size = fittedSize(before, static_cast<float>(eng::Screen::width()),
                                  static_cast<float>(eng::Screen::height()), width, height);
    if (size <= 0.0f) {
        eng::Log::error("CameraUtil on '" + gameObject()->name() +
                        "': the camera, the screen or the reference size is not a positive size; the camera "
                        "keeps its size");
        return;
    }
    eng::Log::info("CameraUtil: size after " + std::to_string(size));
    camera->setOrthographicSize(size * 0.5f);
}

}  // namespace tt::kit
