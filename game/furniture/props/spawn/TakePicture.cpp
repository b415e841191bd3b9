/*
 * Takes a photo on a click: a pooled photo object appears at the lens, receives what the camera
 * sees on its quad, and slides sideways while a flash fades in and is later hidden. start must
 * have run first, because it finds the lens point, the flash and the ScreenShot that TakeAPicture
 * relies on. flashOff_ holds the pending hiding of the flash, shared by TakeAPicture, which
 * replaces it, and onDisable, which cancels it.
 */
#include "game/furniture/props/spawn/TakePicture.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

namespace {
// TakeAPicture is also registered by name, so scene data can trigger a photo besides the click
// subscribed in start.
eng::ComponentRegistration<TakePicture> registration = [] {
    eng::ComponentRegistration<TakePicture> r("TakePicture");
    r.method("TakeAPicture", &TakePicture::TakeAPicture);
    return r;
}();
}  // namespace

void TakePicture::start() {
    TouchItem::start();
    // The first child marks where photos come out, so the order of the children matters; with no
    // start_Tf the object's own position is used.
    if (transform()->childCount() > 0) start_Tf = transform()->child(0);
    if (eng::Transform* flash = FindHelper::FindChild(transform(), "FlashLight"))
        flashLight = flash->gameObject()->getComponent<eng::SpriteRenderer>();
    if (!flashLight) eng::Log::warning("TakePicture '" + gameObject()->path() + "': no \"FlashLight\" child");
    if (!screenShot) {
        // An assigned ScreenShot is kept, then one on this object is tried, and only then is a new
        // one added.
        screenShot = gameObject()->getComponent<ScreenShot>();
        if (!screenShot) screenShot = gameObject()->addComponent<ScreenShot>();
    }
    subscriptions_ += MyOnTouchClick.subscribe([this] { TakeAPicture(); });
}

void TakePicture::onDisable() {
    // The flash's delay dies with the room; the flash must not stay lit for the next visit.
    stopTask(flashOff_);
    HideFlash();
    TouchItem::onDisable();
}

void TakePicture::HideFlash() {
    if (eng::SpriteRenderer* flash = flashLight.get()) flash->gameObject()->setActive(false);
}

void TakePicture::TakeAPicture() {
    // Cleared before the checks, so after a refused photo lastPhoto is empty rather than pointing
    // at the previous one.
    lastPhoto = {};
    eng::Camera* camera = takePictureCam.get();
    // The camera is tested for null before its size is read, and the message below picks its
    // reason in the same order.
    if (!picture || !camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) {
        eng::Log::warning("TakePicture '" + gameObject()->path() + "': " +
                          (!picture  ? "no photo template"
                           : !camera ? "no camera"
                                     : "its camera sees nothing (size 0)") +
                          "; no photo taken");
        return;
    }
    const eng::Transform* lens = start_Tf.get();
    eng::GameObject* photo = GameObjectPool::Instance()->CreateObject(
        "picture", PoolTemplate(picture), lens ? lens->position() : transform()->position(),
        eng::Quaternion(1, 0, 0, 0), MyGlobal::Instance()->ActiveScene_Tf());
    if (!photo) return;
    lastPhoto = photo;

    // May be null, for example when a camera side exceeds ScreenShot's limit; the photo then still
    // slides out, with its quad's material untouched.
    const std::shared_ptr<eng::Texture> shot =
        screenShot
            ? screenShot->CaptureCamera(camera, eng::Rect(0, 0, static_cast<float>(camera->pixelWidth()),
                                                          static_cast<float>(camera->pixelHeight())))
            : nullptr;
    eng::MeshRenderer* quad = photo->getComponentInChildren<eng::MeshRenderer>(true);
    if (!quad) {
        eng::Log::warning("TakePicture '" + gameObject()->path() + "': the photo has no picture quad");
    } else if (shot) {
        // One material per photo: the reused photo's last picture goes with its old material.
        auto material = eng::Material::create("Sprites/Default");
        material->setMainTexture(shot);
        quad->setMaterial(material);
    }

    if (eng::SpriteRenderer* flash = flashLight.get()) {
        // The last fade left the flash opaque, so its alpha is set back to 0 for the new fade to
        // start from.
        flash->setColor({1.0f, 1.0f, 1.0f, 0.0f});
        flash->gameObject()->setActive(true);
        eng::Tweens::fade(flash, 1.0f, kFlashSeconds);
        // Without this, the delay of an earlier photo taken shortly before would hide the new
        // flash too soon.
        stopTask(flashOff_);
        flashOff_ = startTask(DelayToInvoke::DelayToInvokeDo([this] { HideFlash(); }, kFlashOffSeconds));
    }

    // The two limits may be given in either order: photoMinX 3 and photoMaxX -2 give lo -2 and hi
    // 3.
    const float lo = std::min(photoMinX, photoMaxX), hi = std::max(photoMinX, photoMaxX);
    if (Goods* goods = photo->getComponent<Goods>()) {
        // A reused photo may still be moving from its last use; the old tween is ended and the new
        // one kept in move_Tween, where it can be ended in turn.
        goods->move_Tween.kill();
        goods->move_Tween = eng::Tweens::moveX(photo->transform(), eng::Random::range(lo, hi), kSlideSeconds);
    } else {
        eng::Tweens::moveX(photo->transform(), eng::Random::range(lo, hi), kSlideSeconds);
    }
    // CaptureCamera leaves the camera with no target, so tex is set again, and this has to come
    // after the capture.
    camera->setTargetTexture(tex);
}

}  // namespace tt
