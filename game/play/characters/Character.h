#pragma once
// A character: the little figure the child carries out of the tray, swings by its arms and legs
// while dragged, seats and stands in the rooms. It is an item with body slots of its own, a face
// armature in "Head" that plays the named face animations, and a voice clip named after it.
// Characters (and the panel goods that share it) land by their own drop rule, which weighs the
// floor areas under the drop point by depth so that the front one wins.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MyEnum.h"
#include "game/play/characters/ICharaVesselPar.h"
#include "game/play/characters/IHaveMultVessel.h"
#include "game/play/goods/Goods.h"

namespace tt {

class CharaVessel;
class CharacterHand;
class CharacterPoint;
class SetClothes;
class Vessel;

class Character : public Goods, public ICharaVesselPar, public IHaveMultVessel {
public:
    // Seconds of a limb's swing step and of the return to rest.
    static constexpr float kSwingSeconds = 0.2f;
    static constexpr float kLimbResetSeconds = 0.5f;
    // Upward finger travel (world units) that pulls a character out of the tray strip.
    static constexpr float kPullOutDistance = 1.0f;
    // Range of the random duration of a face change asked for with a negative duration.
    static constexpr float kRandomFaceMin = 2.0f;
    static constexpr float kRandomFaceMax = 4.0f;
    // Most nested face changes a deactivated character runs through at once.
    static constexpr int kFaceChainLimit = 8;
    // Name of the tray strip a waiting character is parented to.
    static constexpr const char* kStripName = "ScrollRange";
    // The placeholder template.
    static constexpr const char* kPointTemplate = "CharacterPoint";

    eng::Handle<SetClothes> setClothes;
    eng::Vector2 last_V3{0.0f};
    eng::Handle<CharacterHand> lArm_Hand, rArm_Hand;
    eng::Handle<eng::Transform> LLeg_Tf, RLeg_Tf;
    eng::Tween lArm_Tween, rArm_Tween, LLeg_Tween, RLeg_Tween;
    // The tray's drop area; the tray fills it when it exists.
    eng::Handle<eng::Collider> ban_Coll;
    std::vector<eng::Handle<CharaVessel>> charaVessels;
    bool isDragOut = false;
    bool clothesHitBody = false;
    eng::TaskHandle changeFace_Coro;
    eng::Handle<eng::Armature> face_UAC;
    bool isThroughDoor = false;
    eng::Handle<eng::GameObject> banshiChair;
    // The placeholder template ("CharacterPoint"), loaded at start.
    std::shared_ptr<eng::Template> characterPoint;
    PlayingSound nameSourceItem;
    bool canChangeFace = true;

    // Faces. ChangeFace answers the animation's length (0 when face changes are off).
    float ChangeFace(CharacterFace face);
    // After `duration` seconds (a random 2-4 s when negative) `endOfChange` runs, unless another
    // face change comes first. Nothing happens while face changes are off.
    void ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange);
    // The same, waiting for the face animation's own length.
    void ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange);
    // The face armature's last animation; `moren` when there is none or it is not a face.
    CharacterFace GetNowFace() const;
    void SetFaceCanChanged(bool canChange) { canChangeFace = canChange; }

    void SetBodyVesselCanUse(bool canUse);
    // Makes what it holds or wears touchable or not; the character itself is left as it is.
    void SetChildCanDrag(bool canDrag);
    void ResetArmRotate();
    void ResetLimbsRotate();
    void KillThisTween() { KillTweens(); }
    // Lets go of the finger holding it (the scene is about to change); the release runs.
    void DropDown_Force();
    void JianYing(bool /*on*/) {}
    // Plays its name voice, cutting its own previous one short.
    void SayName();

    // Into the tray's strip (dropped on the tray, its room left, through a door).
    virtual void PutInBanShi();
    // Out of the tray to a world point: into `parentVessel`, or by its drop rule from there.
    void PutInScene(eng::Vector3 targetPosW, Vessel* parentVessel);

    // ICharaVesselPar.
    eng::Transform* This_Tran() override { return transform(); }
    const CharaVesselMap& ChildCharaVesselDic() override;
    void SetChildCharaVesselDic(const CharaVesselMap& /*dic*/) override {}

    // Half the width of its rectangle (rect transform), else of its box collider's local size.
    std::optional<float> CharacterHalfWidth() const override;

    using Goods::HitVessel;
    void HitVessel(eng::Vector2 rayOrigin) override;
    // The character drop rule for any item that lands like a character.
    static void CharacterHitVessel(Goods* item, eng::Vector2 rayOrigin);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnTouchDrag() override;
    void MouseDown() override;
    void MouseUp() override;
    void Reset() override;

    // Whether it waits in the tray strip.
    bool InStrip() const;

    static void reflect(eng::FieldTable<Character>& t) {
        reflectGoods(t);
        t.field("canChangeFace", &Character::canChangeFace);
    }

private:
    friend class CharacterTrayMoves;

    // Its room is left: a placeholder keeps its place and pose, and it goes into the tray.
    void PutBackBan();
    // Its room is entered again: it comes back from its placeholder as it was.
    void PutBackScene(CharacterPoint& point);
    // The tray's drop area, looked up again when the tray came after the character.
    eng::Collider* BanColl();
    eng::Task FaceEndAfter(float seconds);
    // While inactive a timed face ends at once: runs `endOfChange` and answers true.
    bool EndAtOnceWhileInactive(CallBack<>& endOfChange);
    // Lists or unlists the colliders of the food it holds or wears.
    void SetFoodCollidersListed(bool listed);
    void SwingLimbs(eng::Vector2 delta);
    void PullOutOfStrip();
    // The scroll view holding the strip (`strip`, or its parent when none is given).
    void SetStripScroll(bool on, const eng::GameObject* strip = nullptr) const;
    void SetDragZ();
    bool LegsStill() const;

    CharaVesselMap _childCharaVesselDic;
    // The completion a pending face change still owes; run early when the character is disabled.
    CallBack<> pendingFaceEnd_;
    bool slotsCollected_ = false;
    int inactiveFaceChain_ = 0;
    eng::SubscriptionBag characterSubscriptions_;
};

}  // namespace tt
