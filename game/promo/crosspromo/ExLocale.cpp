/*
 * start passes its gates in order: a Chinese app changes nothing, a missing English picture is
 * logged and changes nothing, and only then is a component looked for.
 */
#include "game/promo/crosspromo/ExLocale.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/CPNSData.h"

namespace tt {

namespace {
eng::ComponentRegistration<ExLocale> registration("ExLocale");
}  // namespace

void ExLocale::start() {
    if (CPNSData::IsZh()) return;
    if (!enSp) {
        eng::Log::warning("ExLocale: '" + gameObject()->name() +
                          "' has no English picture; it keeps its own");
        return;
    }
    if (auto* image = gameObject()->getComponent<eng::UIImage>()) {
        image->setSprite(enSp);
        // Called after setSprite, so the size is that of the English picture and not of the one it
        // replaces.
        image->setNativeSize();
    } else if (auto* renderer = gameObject()->getComponent<eng::SpriteRenderer>()) {
        renderer->setSprite(enSp);
    }
}

}  // namespace tt
