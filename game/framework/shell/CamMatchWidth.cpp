#include "game/framework/shell/CamMatchWidth.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace tt {

namespace {
eng::ComponentRegistration<CamMatchWidth> registration("CamMatchWidth");
}

void CamMatchWidth::reflect(eng::FieldTable<CamMatchWidth>& t) {
    t.field("width", &CamMatchWidth::width)
        .field("height", &CamMatchWidth::height)
        .field("isExpand", &CamMatchWidth::isExpand);
}

void CamMatchWidth::awake() {
    auto* cam = gameObject()->getComponent<eng::Camera>();
    if (!cam) {
        eng::Log::error("CamMatchWidth '" + gameObject()->path() + "': the object has no camera");
        return;
    }
    if (!(width > 0 && height > 0)) {
        eng::Log::error("CamMatchWidth '" + gameObject()->path() + "': the design size must be positive");
        return;
    }
    const float design = width / height;
    const float screen = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    float size = cam->orthographicSize();
    if (isExpand && screen < design) size *= design / screen;
    cam->setOrthographicSize(size);
}

}  // namespace tt
