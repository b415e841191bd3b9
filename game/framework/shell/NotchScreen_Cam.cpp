/*
 * Sets the camera's rectangle once at start and again at each onScreenRotate, until the object is
 * destroyed.
 */
#include "game/framework/shell/NotchScreen_Cam.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/shell/NotchScreen.h"

namespace tt {

namespace {
eng::ComponentRegistration<NotchScreen_Cam> registration("NotchScreen_Cam");
}

void NotchScreen_Cam::start() {
    cam = gameObject()->getComponent<eng::Camera>();
    if (!cam) {
        eng::Log::error("NotchScreen_Cam '" + gameObject()->path() + "': the object has no camera");
        return;
    }
    NotchScreen* notch = NotchScreen::Instance();
    if (!notch) return;
    notch_ = notch;
    // The event is raised only on a change, so a camera that starts later takes the current
    // rectangle here.
    cam->setRect(notch->nowCamRect);
    listener_ = notch->onScreenRotate.addListener([this](const eng::Rect& rect) { SetCamRect(rect); });
}

void NotchScreen_Cam::SetCamRect(const eng::Rect& rect) {
    if (eng::Camera* c = cam.get()) c->setRect(rect);
}

void NotchScreen_Cam::onDestroy() {
    // NotchScreen may be gone first, hence the handle; a zero listener_ means there is nothing to
    // remove.
    if (NotchScreen* notch = notch_.get(); notch && listener_)
        notch->onScreenRotate.removeListener(listener_);
    listener_ = 0;
}

}  // namespace tt
