#pragma once
// The toy camera: each click takes a photo of what its camera sees: a carried photo from the pool
// comes out at the lens with the picture on its quad, the flash shows for 0.3 s, and the photo
// slides out to a spot in the scene's x range. It is not carried itself. Photos live in memory
// only; each keeps one picture, replaced when the photo is reused.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/props/spawn/ScreenShot.h"
#include "game/play/goods/Goods.h"

namespace tt {

class TakePicture : public Goods {
public:
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr double kFlashOffSeconds = 0.3;
    static constexpr float kSlideSeconds = 0.5f;

    eng::Handle<eng::Camera> takePictureCam;
    eng::Handle<ScreenShot> screenShot;
    std::shared_ptr<eng::Template> picture;
    eng::Handle<eng::Transform> start_Tf;
    eng::Handle<eng::SpriteRenderer> flashLight;
    std::shared_ptr<eng::RenderTexture> tex;
    // The world x range a new photo slides to.
    float photoMinX = 76.0f;
    float photoMaxX = 77.0f;

    // Its own start: the goods' set-up does not run, so the camera answers clicks only.
    void start() override;
    void onDisable() override;
    // Makes `lastPhoto`; none (logged) when there is no camera or template.
    void TakeAPicture();
    eng::Handle<eng::GameObject> lastPhoto;

    static void reflect(eng::FieldTable<TakePicture>& t) {
        reflectTouchItem(t);
        t.field("takePictureCam", &TakePicture::takePictureCam)
            .field("picture", &TakePicture::picture)
            .field("tex", &TakePicture::tex)
            .field("photoMinX", &TakePicture::photoMinX)
            .field("photoMaxX", &TakePicture::photoMaxX);
    }

private:
    void HideFlash();

    eng::SubscriptionBag subscriptions_;
    eng::TaskHandle flashOff_;
};

}  // namespace tt
