/*
 * Hands a rack's outfit to the finger that presses it and ends that drag when the finger lifts.
 * The press runs through the checks that can stop it, takes an object from the pool, starts its
 * drag, copies the touch state over and only then empties the rack's slot. The release works
 * through the handle and finger number the press left behind.
 */
#include "game/play/clothes/YijiaClothes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/ClothesPainter.h"
#include "game/play/clothes/ClothesSwap.h"
#include "game/play/clothes/DragedClothes.h"

namespace tt {
namespace {
eng::ComponentRegistration<YijiaClothes> registration("YijiaClothes");
}  // namespace

void YijiaClothes::start() {
    TouchItem::start();
    subscriptions_ += MyOnTouchDown.subscribe([this] { TouchDown(); });
    subscriptions_ += MyOnTouchUp.subscribe([this] { TouchUp(); });
}

void YijiaClothes::TouchDown() {
    // Cleared ahead of the early returns, so a press that hands out nothing leaves its release
    // with no outfit to let go.
    handedThisTouch_ = nullptr;
    handFinger_ = FingerID;
    touchOn = false;
    SetClothes* slot = gameObject()->getComponent<SetClothes>();
    if (!slot || slot->clothesName.empty()) return;
    // The name comes from what the "CBody" renderer shows; the slot's clothesName only tells
    // whether the rack is dressed at all.
    eng::Transform* body = ClothesPainter::FindDeep(transform(), "CBody");
    const std::string name =
        ClothesPainter::OutfitOf(body ? body->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr);
    if (!ClothesSwap::Drawable(name)) {
        eng::Log::error("YijiaClothes '" + gameObject()->name() + "': its outfit '" + name +
                        "' cannot be drawn; nothing is handed out");
        return;
    }
    MyGlobal* global = MyGlobal::Instance();
    if (!global->dragedClothes_Obj) {
        eng::Log::error("YijiaClothes: no template \"DragedClothes\"; nothing is handed out");
        return;
    }
    eng::GameObject* object =
        GameObjectPool::Instance()->CreateObject(DragedClothes::kPoolKey, global->dragedClothes_Obj,
                                                 transform()->position(), eng::QuaternionMath::identity());
    DragedClothes* outfit = object ? object->getComponent<DragedClothes>() : nullptr;
    if (!outfit) {
        eng::Log::error("YijiaClothes: the dragged outfit template has no DragedClothes");
        // The object was taken from the pool, so it goes back there.
        if (object) GameObjectPool::Instance()->MyDestory(object);
        return;
    }
    outfit->_StartDrag(name);
    // It follows the rack's finger; the rack alone counts the press and hears its end.
    outfit->FingerID = FingerID;
    outfit->touchOn = true;
    outfit->startTouchPos_W = startTouchPos_W;
    outfit->touchPos_W = touchPos_W;
    outfit->touchPos = touchPos;
    dragClothes_Obj = outfit;
    handedThisTouch_ = outfit;
    // Comes after the last return, so a hand-out that fails leaves the rack dressed.
    slot->UndressClothes();
    onUndressClothes.invoke();
}

void YijiaClothes::TouchUp() {
    DragedClothes* outfit = handedThisTouch_.get();
    handedThisTouch_ = nullptr;
    // Only the outfit this touch handed out, and only while that finger still carries it.
    if (outfit && outfit->FingerID == handFinger_ && handFinger_ >= 0) outfit->_MouseUp();
    // -1 stands for no touch held. The test above asks for 0 or more, so an outfit whose own
    // FingerID is -1 cannot match it.
    handFinger_ = -1;
}

}  // namespace tt
