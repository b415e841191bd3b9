/*
 * Slides one UI rectangle between two x positions with a single tween, and hides it on the panel's
 * close click unless the current floor's registry still lists a held piece.
 */
#include "game/furniture/placement/FurnitureDel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"

namespace tt {
namespace {
eng::ComponentRegistration<FurnitureDel> registration("FurnitureDel");
}  // namespace

void FurnitureDel::awake() {
    delFurniture_ReTf = gameObject()->getComponent<eng::RectTransform>();
}

void FurnitureDel::start() {
    subscriptions_ +=
        FurnitureGlobal::Instance()->onCloseFurnitureBanshiClick.subscribe([this] { HideDelTool(0.2f); });
}

void FurnitureDel::ShowDelTool(float duration) {
    // The running slide is stopped first, so that a show and a hide never drive the same x
    // together.
    moveXTween.kill();
    if (eng::RectTransform* rect = delFurniture_ReTf.get())
        moveXTween = eng::Tweens::anchorPosX(rect, kShownX, duration);
}

void FurnitureDel::HideDelTool(float duration) {
    // Without a registry no piece can be held, so the hide goes ahead; empty handles in the list
    // do not block it either.
    if (const FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get())
        for (const auto& held : registry->dragedFurnitures)
            if (held) return;
    moveXTween.kill();
    if (eng::RectTransform* rect = delFurniture_ReTf.get())
        moveXTween = eng::Tweens::anchorPosX(rect, kHiddenX, duration);
}

}  // namespace tt
