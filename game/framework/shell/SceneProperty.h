#pragma once
// The scene context of one engine scene: the main camera (taken from an installed provider when
// the cached one is missing or gone) and half the screen's size in world units, computed once.
// Each engine scene gets its own on first use; it is not kept across engine scene loads.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class SceneProperty final : public MonoSingleton<SceneProperty> {
public:
    // Installed by the scene globals of "Main" and by the start screen.
    std::function<eng::Camera*()> SetMainCam_Func;

    eng::Camera* MainCam();
    void SetMainCam(eng::Camera* camera) { _mainCam = camera; }

    // Distance from the main camera to the viewport's lower-left corner, in x and in y. Kept once
    // known, until the screen or the camera's size changes (a resized window); 0 (and asked again
    // next time) while there is no camera.
    float HalfScreenWidth_World();
    float HalfScreenHeight_World();

private:
    eng::Handle<eng::Camera> _mainCam;
    // Forgets the kept half sizes when the screen or the camera's size is not the one they were
    // measured for.
    void forgetStaleHalfSizes(const eng::Camera& cam);

    float halfScreenWidth_World = 0;
    float halfScreenHeight_World = 0;
    int measuredWidth_ = 0;
    int measuredHeight_ = 0;
    float measuredSize_ = 0;
};

}  // namespace tt
