/*
 * Moves outfits between slots and the floor, holding no state of its own. TakeFloorClothes
 * supplies the pooled floor clothes for both directions: Dress uses it for the outfit a wearer
 * gives up, HandOut for the one a touched holder releases. Dress drops the old outfit before it
 * changes the slot, and goes on even when no floor clothes could be had. HandOut undresses the
 * slot only once floor clothes exist, so a failed take leaves the outfit where it was.
 */
#include "game/play/clothes/ClothesSwap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/core/SoundType.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/ClothesSavePos.h"
#include "game/play/clothes/UndressedClothes.h"
#include "game/play/goods/HitSth.h"
#include "game/play/input/TouchFrame.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

// Asks only for a layout record; whether the folded "_hold" sprite exists is found out later, in
// UndressedClothes::SetClothes.
bool ClothesSwap::Drawable(const std::string& outfit) {
    return !outfit.empty() && ClothesSavePos::Instance()->Find(outfit) != nullptr;
}

UndressedClothes* ClothesSwap::TakeFloorClothes(const std::string& outfit, eng::Vector3 position) {
    MyGlobal* global = MyGlobal::Instance();
    if (!global->floorClothes) {
        eng::Log::error("ClothesSwap: no template \"FloorClothes\"; '" + outfit + "' is not handed out");
        return nullptr;
    }
    eng::GameObject* object =
        GameObjectPool::Instance()->CreateObject(UndressedClothes::kPoolKey, global->floorClothes, position,
                                                 eng::QuaternionMath::identity(), global->ActiveScene_Tf());
    UndressedClothes* clothes = object ? object->getComponent<UndressedClothes>() : nullptr;
    // Covers both a missing object and one without the component; the latter goes back to the pool
    // so that it does not stay in the scene.
    if (!clothes) {
        eng::Log::error("ClothesSwap: the floor clothes template has no UndressedClothes");
        if (object) GameObjectPool::Instance()->MyDestory(object);
        return nullptr;
    }
    clothes->SetClothes(outfit);
    return clothes;
}

void ClothesSwap::Dress(SetClothes& wearer, const std::string& outfit) {
    // Dropping and changing clothes run code of other objects, so the wearer is held by handle and
    // tested again after each of these steps.
    eng::Handle<SetClothes> w(&wearer);
    const std::string old = wearer.clothesName;
    if (!old.empty() && !Drawable(old)) {
        eng::Log::error("ClothesSwap: '" + wearer.gameObject()->name() + "' wears '" + old +
                        "', which cannot be drawn; it is not dropped");
    } else if (!old.empty()) {
        const eng::Vector3 at = wearer.transform()->position();
        if (UndressedClothes* dropped = TakeFloorClothes(old, at)) {
            // The wearer's full seat would push the wearer out to take the outfit.
            if (Vessel* seat = wearer.gameObject()->getComponentInParent<Vessel>())
                if (seat->maxCount > 0 && seat->itemCount >= seat->maxCount)
                    if (eng::Collider2D* coll = seat->this_Coll()) dropped->wasInVessels.emplace_back(coll);
            // One step toward x = 0, at the wearer's height: from x = 3 it lands at 2, from -3 at
            // -2, and from exactly 0 at 1.
            const float x = dropped->transform()->position().x;
            HitSth::Instance()->LastTfReInVessel(dropped->transform(),
                                                 {x > 0 ? x - kDropAside : x + kDropAside, at.y});
        }
    }
    if (!w) return;
    wearer.ChangeClothes(outfit);
    if (!w) return;
    // A wearer without a Character, such as a hanger, is finished here; the sound and the face
    // below are for characters.
    Character* c = wearer.gameObject()->getComponent<Character>();
    if (!c) return;
    AudioManager::Instance()->PlaySound(SoundType::ChangeClothes, false);
    const CharacterFace face = c->GetNowFace();
    if (face != CharacterFace::shuijiao && face != CharacterFace::huazhuang) {
        // The callback runs after the smile, when the character may be gone, so it captures a
        // handle and not the pointer.
        const eng::Handle<Character> smiler(c);
        c->ChangeFaceAMinites(CharacterFace::xiao, kSmileSeconds, [smiler] {
            if (Character* s = smiler.get()) s->ChangeFace(CharacterFace::moren);
        });
    }
    c->clothesHitBody = false;
}

UndressedClothes* ClothesSwap::HandOut(TouchItem& holder, SetClothes* slot) {
    UndressedClothes* clothes = nullptr;
    const std::string outfit = slot ? slot->clothesName : std::string();
    if (Drawable(outfit)) clothes = TakeFloorClothes(outfit, holder.transform()->position());
    // Clothes exist only for a non-empty outfit, which only a non-null slot can give, so slot
    // needs no test in this branch. The finger moves on with the clothes, so the press stays
    // counted.
    if (clothes) {
        clothes->FingerID = holder.FingerID;
        clothes->touchOn = true;
        clothes->startTouchPos_W = holder.startTouchPos_W;
        clothes->touchPos_W = holder.touchPos_W;
        clothes->touchPos = holder.touchPos;
        clothes->SetThisSortingOrder(MyConst::DragAddSorting);
        slot->UndressClothes();
    } else if (holder.FingerID >= 0) {
        // Nobody takes the finger over: the press ends here.
        if (TouchFrame* frame = TouchFrame::Existing()) --frame->fingerCount;
    }
    // Cleared last, because the clothes copy the finger from the holder and the branch above tests
    // it.
    holder.FingerID = -1;
    holder.touchOn = false;
    return clothes;
}

}  // namespace tt
