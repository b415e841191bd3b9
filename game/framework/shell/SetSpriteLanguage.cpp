/*
 * Picks one of two sprites in awake and gives it to the object's sprite renderer or, failing that,
 * its UI image.
 */
#include "game/framework/shell/SetSpriteLanguage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<SetSpriteLanguage> registration("SetSpriteLanguage");
}

void SetSpriteLanguage::reflect(eng::FieldTable<SetSpriteLanguage>& t) {
    t.field("sprite_CH", &SetSpriteLanguage::sprite_CH).field("sprite_EN", &SetSpriteLanguage::sprite_EN);
}

void SetSpriteLanguage::awake() {
    bool zh = DontDestory::Iszh();
    if (!(zh ? sprite_CH : sprite_EN)) {
        eng::Log::warning("SetSpriteLanguage '" + gameObject()->path() + "': no " +
                          (zh ? "Chinese" : "English") + " picture, the other one is shown");
        // Flipping the flag redirects the choice below: with only sprite_EN set, a Chinese run
        // continues with zh false and takes sprite_EN.
        zh = !zh;
    }
    const std::shared_ptr<eng::Sprite>& sprite = zh ? sprite_CH : sprite_EN;
    // Still empty after the flip means neither picture is set, so the object keeps the sprite it
    // has.
    if (!sprite) return;
    // If the object has both components, only the renderer is changed.
    if (auto* renderer = gameObject()->getComponent<eng::SpriteRenderer>()) {
        renderer->setSprite(sprite);
    } else if (auto* image = gameObject()->getComponent<eng::UIImage>()) {
        image->setSprite(sprite);
    } else {
        eng::Log::error("SetSpriteLanguage '" + gameObject()->path() + "': the object has no sprite to set");
    }
}

}  // namespace tt
