/*
 * Runs a character that is dragged between a room and a tray strip, shows faces for a time, and
 * lands in a vessel when released. A touch passes through MouseDown, OnTouchDrag and MouseUp, with
 * canMove telling a real drag from a touch that still belongs to the strip. MouseUp either leaves
 * the character to the tray or ends in CharacterHitVessel, which picks one vessel under the drop
 * point. Timed faces share one task and one pending completion, so a new face replaces the one
 * before it. The limbs and the face armature are looked up in start, and until then the methods
 * that use them find nothing to move.
 */
#include "game/play/characters/Character.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/core/SoundType.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/CharacterClothes.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/FoodColliders.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/characters/tray/BanShi.h"
#include "game/play/characters/tray/CharacterTrayMoves.h"
#include "game/play/characters/tray/FitScroll.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"
#include "game/play/vessels/MyGroundLine.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {

eng::ComponentRegistration<Character> registration("Character");

// A hit this close counts as holding the drop point.
constexpr float kInsideDistance = 0.01f;

// Limb swing per world unit moved in one drag frame, and the limits of each limb.
constexpr float kArmPerDy = 200.0f;
constexpr float kArmPerDx = 100.0f;
constexpr float kLegPerDx = 80.0f;
constexpr float kLegPerDy = 130.0f;
// The two arms have mirrored ranges, so the same movement can stop one arm at its limit while the
// other still swings.
constexpr float kLeftArmMin = -90.0f, kLeftArmMax = 45.0f;
constexpr float kRightArmMin = -45.0f, kRightArmMax = 90.0f;
constexpr float kLegLimit = 80.0f;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool isGroundTitle(_MyTitleEnum title) {
    return title == _MyTitleEnum::ground || title == _MyTitleEnum::groundVessel;
}

// Kills the limb's running tween before starting the next, so two tweens don't turn the same limb.
// The new tween is kept in the caller's field, where the next call finds it; a missing limb yields
// an empty tween.
eng::Tween rotateLimb(eng::Transform* tf, eng::Tween& tween, float angle, float seconds) {
    tween.kill();
    if (!tf) return {};
    tween = eng::Tweens::rotateLocal(tf, {0, 0, angle}, seconds);
    return tween;
}

// Restarts the tray's idle close, when there is a tray.
void keepTrayOpen() {
    if (BanShi* tray = BanShi::Existing()) tray->CloseBanshi_Coro();
}

// One vessel under the drop point that accepts the item, with its place along the ray.
struct Candidate {
    Vessel* vessel = nullptr;
    // Counts accepted candidates, not raw hits: a collider rejected by the filters uses up no
    // index. Ground and other vessels share the numbering, so their order along the ray can be
    // compared.
    std::size_t rayIndex = 0;
};

}  // namespace

// ---- faces -------------------------------------------------------------------------------

float Character::ChangeFace(CharacterFace face) {
    // While faces are locked nothing is touched, so a timed face already running keeps its task
    // and completion. Otherwise the pending completion is dropped without being run, even if the
    // new animation then fails to play. The result is the animation's length, or 0 when nothing
    // was played.
    if (!canChangeFace) return 0;
    if (changeFace_Coro) stopTask(changeFace_Coro);
    changeFace_Coro = {};
    pendingFaceEnd_ = nullptr;
    eng::Armature* armature = face_UAC.get();
    if (!armature) return 0;
    const std::string name(eng::enumName(face).value_or("moren"));
    if (!armature->play(name)) return 0;
    return armature->duration(name);
}

void Character::ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange) {
    // With faces locked the request is ignored whole, and endOfChange is not called.
    if (!canChangeFace) return;
    ChangeFace(face);
    if (EndAtOnceWhileInactive(endOfChange)) return;
    // A negative duration asks for a random one between kRandomFaceMin and kRandomFaceMax.
    if (duration < 0) duration = eng::Random::range(kRandomFaceMin, kRandomFaceMax);
    // Stored only after ChangeFace, which clears this field.
    pendingFaceEnd_ = std::move(endOfChange);
    changeFace_Coro = startTask(FaceEndAfter(duration));
}

void Character::ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange) {
    if (!canChangeFace) return;
    // The face lasts as long as its own animation. If that could not be played the length is 0,
    // and the completion still comes after a zero wait.
    const float length = ChangeFace(face);
    if (EndAtOnceWhileInactive(endOfChange)) return;
    pendingFaceEnd_ = std::move(endOfChange);
    changeFace_Coro = startTask(FaceEndAfter(length));
}

eng::Task Character::FaceEndAfter(float seconds) {
    co_await eng::waitForSeconds(seconds);
    changeFace_Coro = {};
    // The completion is moved out and the fields are cleared before it runs, because it may start
    // another timed face that fills them again. Clearing them afterwards would lose that new
    // face's end.
    CallBack<> done = std::move(pendingFaceEnd_);
    pendingFaceEnd_ = nullptr;
    if (done) done();
}

CharacterFace Character::GetNowFace() const {
    const eng::Armature* armature = face_UAC.get();
    if (!armature) return CharacterFace::moren;
    // An animation that is not a face (scene data) reads as the default face.
    return eng::enumFromName<CharacterFace>(armature->lastAnimationName()).value_or(CharacterFace::moren);
}

// ---- slots, children, limbs ------------------------------------------------------------

void Character::SetBodyVesselCanUse(bool canUse) {
    // Reaches only the slots gathered by the first onEnable; before that the list is empty and the
    // call changes nothing.
    for (const auto& slot : charaVessels)
        if (CharaVessel* v = slot.get()) v->canHitVessel = canUse;
}

void Character::SetChildCanDrag(bool canDrag) {
    // The search also returns the character itself, which is left out so that it stays draggable
    // while its items are locked.
    for (TouchItem* item : gameObject()->getComponentsInChildren<TouchItem>(true))
        if (item != this) item->SetCanDrag(canDrag);
}

void Character::ResetArmRotate() {
    // Both tweens are killed even for a hand that holds something; such an arm stays at the angle
    // it had reached instead of turning back to 0.
    lArm_Tween.kill();
    rArm_Tween.kill();
    if (CharacterHand* l = lArm_Hand.get(); l && !l->isHold)
        rotateLimb(l->transform(), lArm_Tween, 0, kLimbResetSeconds);
    if (CharacterHand* r = rArm_Hand.get(); r && !r->isHold)
        rotateLimb(r->transform(), rArm_Tween, 0, kLimbResetSeconds);
}

void Character::ResetLimbsRotate() {
    ResetArmRotate();
    rotateLimb(LLeg_Tf.get(), LLeg_Tween, 0, kLimbResetSeconds);
    rotateLimb(RLeg_Tf.get(), RLeg_Tween, 0, kLimbResetSeconds);
}

// A dress keeps the legs from swinging during a drag. ResetLimbsRotate does not ask this and turns
// the legs back to 0 regardless.
bool Character::LegsStill() const {
    const SetClothes* clothes = setClothes.get();
    return clothes && clothes->clothesType == clothesType::dress;
}

// Turns the movement since the last drag frame into limb angles. For d = (0.1, 0.2) the left arm
// gets 40 - 10 = 30 degrees, the right arm -40 - 10 = -50, held at -45, the left leg -8 + 26 = 18
// and the right leg -8 - 26 = -34. A hand that holds something is left out.
void Character::SwingLimbs(eng::Vector2 d) {
    if (CharacterHand* l = lArm_Hand.get(); l && !l->isHold)
        rotateLimb(l->transform(), lArm_Tween,
                   std::clamp(kArmPerDy * d.y - kArmPerDx * d.x, kLeftArmMin, kLeftArmMax), kSwingSeconds);
    if (CharacterHand* r = rArm_Hand.get(); r && !r->isHold)
        rotateLimb(r->transform(), rArm_Tween,
                   std::clamp(-kArmPerDy * d.y - kArmPerDx * d.x, kRightArmMin, kRightArmMax), kSwingSeconds);
    if (LegsStill()) return;
    rotateLimb(LLeg_Tf.get(), LLeg_Tween,
               std::clamp(-kLegPerDx * d.x + kLegPerDy * d.y, -kLegLimit, kLegLimit), kSwingSeconds);
    rotateLimb(RLeg_Tf.get(), RLeg_Tween,
               std::clamp(-kLegPerDx * d.x - kLegPerDy * d.y, -kLegLimit, kLegLimit), kSwingSeconds);
}

const CharaVesselMap& Character::ChildCharaVesselDic() {
    // An empty result is not kept as an answer: the slots are looked up again on the next call
    // until some are found, and from then on the stored map is returned.
    if (_childCharaVesselDic.empty()) _childCharaVesselDic = DirectSlots(*transform());
    return _childCharaVesselDic;
}

std::optional<float> Character::CharacterHalfWidth() const {
    // The rectangle wins over the box collider when both exist. Both widths are the component's
    // own size, without the object's scale, and a character with neither answers 0.
    if (const auto* rect = gameObject()->getComponent<eng::RectTransform>()) return rect->rect().width * 0.5f;
    if (const auto* box = gameObject()->getComponent<eng::BoxCollider>()) return box->size().x * 0.5f;
    return 0.0f;
}

void Character::DropDown_Force() {
    // A negative FingerID means no finger holds the character, so there is nothing to release.
    if (FingerID < 0) return;
    ReleaseFinger();
}

void Character::SayName() {
    // The voice is found by the object's name in lower case, which must match a SoundType name: an
    // object called "Anna" needs the entry "anna".
    const std::string voice = lower(gameObject()->name());
    AudioManager* audio = AudioManager::Instance();
    // The same voice still playing is cut off first, so repeated calls do not overlap.
    if (nameSourceItem.isPlaying() && nameSourceItem.audioname() == voice)
        nameSourceItem = audio->StopSound(nameSourceItem);
    const std::optional<SoundType> sound = eng::enumFromName<SoundType>(voice);
    if (!sound) {
        eng::Log::error("Character '" + gameObject()->name() + "': no voice clip named '" + voice + "'");
        return;
    }
    nameSourceItem = audio->PlaySound(*sound);
}

void Character::PutInBanShi() {
    CharacterTrayMoves::PutInBanShi(*this);
}

void Character::PutBackBan() {
    CharacterTrayMoves::PutBackBan(*this);
}

void Character::PutBackScene(CharacterPoint& point) {
    CharacterTrayMoves::PutBackScene(*this, point);
}

void Character::PutInScene(eng::Vector3 targetPosW, Vessel* parentVessel) {
    CharacterTrayMoves::PutInScene(*this, targetPosW, parentVessel);
}

eng::Collider* Character::BanColl() {
    // The tray may not exist yet when awake first asks, so the lookup is repeated on later calls
    // until a collider is found.
    if (!ban_Coll)
        if (BanShi* tray = BanShi::Existing()) ban_Coll = tray->BanCollider();
    return ban_Coll.get();
}

// ---- lifecycle ---------------------------------------------------------------------------

void Character::awake() {
    // The base class awakes first; the subscriptions below live in one bag, tied to this
    // character.
    Goods::awake();
    BanColl();
    MyEvent* hub = MyEvent::Instance();
    characterSubscriptions_ += hub->startLoadingScene.subscribe(this, [this] { DropDown_Force(); });
    characterSubscriptions_ +=
        hub->GetMyData.subscribe(this, [this] { CharacterTrayMoves::OnGetMyData(*this); });
    characterSubscriptions_ += hub->LoadSceneDone.subscribe(
        this, [this](SceneNameType scene) { CharacterTrayMoves::OnLoadSceneDone(*this, scene); });
}

void Character::onEnable() {
    TouchItem::onEnable();
    // The slots are gathered once, on the first enabling, so those added later do not enter
    // charaVessels. Inactive ones are included, and so are listed in the registry even if their
    // own awake has not run.
    if (!slotsCollected_) {
        slotsCollected_ = true;
        for (CharaVessel* slot : gameObject()->getComponentsInChildren<CharaVessel>(true))
            charaVessels.emplace_back(slot);
        if (!charaVessels.empty()) {
            auto& registry = DontDestory::Instance()->AllCharaVesselDic;
            for (const auto& slot : charaVessels) {
                auto& list = registry[slot->Mytitle];
                // CharaVessel::awake lists slots too, in whichever order the two run, hence the
                // test for a duplicate.
                if (std::find(list.begin(), list.end(), slot) == list.end()) list.push_back(slot);
            }
        }
    }
    SetFoodCollidersListed(true);
}

void Character::SetFoodCollidersListed(bool listed) {
    // Walks the same titles and colliders for adding and for removing, so that onDisable takes
    // back what onEnable listed. Inactive children count as well.
    for (const FoodTitle* title : gameObject()->getComponentsInChildren<FoodTitle>(true))
        for (eng::Collider* coll : title->gameObject()->getComponents<eng::Collider>()) {
            if (listed)
                FoodColliders::Add(title->foodType, coll);
            else
                FoodColliders::Remove(title->foodType, coll);
        }
}

void Character::onDisable() {
    TouchItem::onDisable();
    SetFoodCollidersListed(false);
    // Deactivating the object ends its frame tasks; a face change cut short that way still owes
    // its completion (a face or flag it restores), so it runs now instead of never, and a next
    // timed face it starts ends at once too (see EndAtOnceWhileInactive). Destruction (the object
    // still active) and disabling only this component (its tasks go on) run nothing.
    if (!pendingFaceEnd_ || gameObject()->activeInHierarchy()) return;
    if (changeFace_Coro) stopTask(changeFace_Coro);
    changeFace_Coro = {};
    CallBack<> done = std::move(pendingFaceEnd_);
    pendingFaceEnd_ = nullptr;
    done();
}

bool Character::EndAtOnceWhileInactive(CallBack<>& endOfChange) {
    if (gameObject()->activeInHierarchy()) return false;
    // No time passes for an inactive character: the face's end comes at once, and so does the
    // rest of a chain of faces (eating, then smiling, then the default face).
    if (inactiveFaceChain_ >= kFaceChainLimit) {
        // At the limit the completion is dropped, yet the answer is still true, so the caller
        // starts no task.
        eng::Log::error("Character '" + gameObject()->name() +
                        "': face changes keep starting new ones; stopped");
        return true;
    }
    // Measures nesting, not a total: a completion that starts another timed face comes back here
    // before the decrement below. A chain of eating, smiling and default therefore goes a few
    // levels deep and returns to 0, while an endless one stops at kFaceChainLimit.
    ++inactiveFaceChain_;
    if (endOfChange) endOfChange();
    --inactiveFaceChain_;
    return true;
}

void Character::start() {
    Goods::start();
    eng::Transform* tf = transform();
    // Scale and, further down, the anchored position are recorded as the character stands at its
    // start.
    startScale = tf->localScale();
    if (eng::Transform* arm = tf->find("LArm")) lArm_Hand = arm->gameObject()->getComponent<CharacterHand>();
    if (eng::Transform* arm = tf->find("RArm")) rArm_Hand = arm->gameObject()->getComponent<CharacterHand>();
    LLeg_Tf = tf->find("LLeg");
    RLeg_Tf = tf->find("RLeg");
    if (eng::Transform* head = tf->find("Head")) face_UAC = eng::Armature::findIn(head->gameObject());
    if (!face_UAC) eng::Log::error("Character '" + gameObject()->name() + "': no face armature in \"Head\"");
    if (eng::Transform* seat = tf->find("Sit_Banshi")) banshiChair = seat->gameObject();
    if (auto* rect = gameObject()->getComponent<eng::RectTransform>()) endPos = rect->anchoredPosition();

    setClothes = gameObject()->getComponent<SetClothes>();
    if (SetClothes* clothes = setClothes.get()) {
        clothes->forHitPoint = tf->find("Body/HitBodyPoint");
        if (eng::Transform* body = tf->find("Body/CBody"))
            if (auto* renderer = body->gameObject()->getComponent<eng::SpriteRenderer>())
                if (renderer->sprite()) {
                    const std::string name = renderer->sprite()->name();
                    // Keeps the part before the first underscore: "red_body" gives "red". A name
                    // without one is kept whole, since find then returns npos.
                    clothes->clothesName = name.substr(0, name.find('_'));
                }
        // Bound last, once the hit point and the clothes name have been filled in.
        CharacterClothes::Bind(*this, *clothes);
    }
    // Needs face_UAC from the lookup above; without it the call shows nothing.
    ChangeFace(CharacterFace::moren);
    characterPoint = eng::Resources::load<eng::Template>(kPointTemplate);
    if (!characterPoint)
        eng::Log::error("Character '" + gameObject()->name() + "': no template \"" + kPointTemplate +
                        "\"; its placeholders are made bare");

    for (Vessel* vessel : gameObject()->getComponentsInChildren<Vessel>(true)) {
        // An item put on while the character stands in the strip loses its collider, so it cannot
        // be hit there. The handle is tested because an earlier listener may have ended the item.
        characterSubscriptions_ += vessel->onChildAdded.subscribe([this](const eng::Handle<Goods>& item) {
            if (!InStrip() || !item) return;
            if (eng::BoxCollider* coll = item->this_Coll()) coll->setEnabled(false);
            keepTrayOpen();
        });
        // Switches the collider on wherever the character is, not only in the strip, so that an
        // item disabled there works again once it comes off.
        characterSubscriptions_ += vessel->onChildRemoved.subscribe([](const eng::Handle<Goods>& item) {
            if (!item) return;
            if (eng::BoxCollider* coll = item->this_Coll()) coll->setEnabled(true);
        });
    }
}

// Judged by the parent's name, so the answer changes as soon as the character is reparented.
// Callers that need the earlier state read it before setParent.
bool Character::InStrip() const {
    const eng::GameObject* parent = gameObject()->parent();
    return parent && parent->name() == kStripName;
}

void Character::SetStripScroll(bool on, const eng::GameObject* strip) const {
    // Without a given strip the current parent is used, which is right only while the character is
    // still inside it.
    if (!strip) strip = gameObject()->parent();
    if (!strip) return;
    if (auto* scroll = strip->getComponentInParent<eng::ScrollRect>(true)) scroll->setEnabled(on);
}

void Character::SetDragZ() {
    MyUtil::SetZ(transform(), static_cast<float>(MyGlobal::Instance()->ondragZPos));
}

// ---- touch -------------------------------------------------------------------------------

void Character::MouseDown() {
    eng::Transform* tf = transform();
    KillTweens();
    ResetLimbsRotate();
    scaleTween = eng::Tweens::scale(tf, MyConst::dragScale, 0.1f);
    rotateTween = eng::Tweens::rotate(tf, {0, 0, 0}, 0.2f);
    const bool inStrip = InStrip();
    // In the strip the character keeps its parent and scrolling stays on, because the touch may
    // turn out to be a scroll. OnTouchDrag decides later whether it is pulled out.
    if (inStrip) {
        keepTrayOpen();
        SetStripScroll(true);
        ChangeFace(CharacterFace::xiao);
    } else if (canMove) {
        if (eng::Transform* dragParent = MyGlobal::Instance()->ondragParent.get()) tf->setParent(dragParent);
        SetDragZ();
    }
    // Recorded after the reparenting and the change of z, so the first drag frame measures only
    // the finger's movement.
    const eng::Vector3 p = tf->position();
    last_V3 = {p.x, p.y};
    if (canMove || inStrip) {
        SetThisSortingOrder(MyConst::DragAddSorting);
        ChangeFace(CharacterFace::xiao);
    }
}

// Moves the character from the strip to the drag parent, or to the scene when there is none. It
// must be called while the character still has its strip as parent.
void Character::PullOutOfStrip() {
    ignoreUI = false;
    SayName();
    if (eng::GameObject* seat = banshiChair.get()) seat->setActive(false);
    // The strip and its scroll view are found from the strip, before leaving it.
    FitScroll* strip = transform()->parent()->gameObject()->getComponent<FitScroll>();
    if (eng::Transform* dragParent = MyGlobal::Instance()->ondragParent.get())
        transform()->setParent(dragParent);
    else
        transform()->setParent(MyGlobal::Instance()->ActiveScene_Tf());
    KillTweens();
    ResetLimbsRotate();
    // The character has already left the hierarchy when the strip is told to remove it.
    if (strip) strip->RemoveCharacter(transform());
    // The old strip is passed in because the current parent is now the drag parent, whose
    // ancestors are not the tray's scroll view.
    SetStripScroll(false, strip ? strip->gameObject() : nullptr);
    SetDragZ();
    if (auto* image = gameObject()->getComponent<eng::UIImage>()) image->setEnabled(false);
}

void Character::OnTouchDrag() {
    if (InStrip()) {
        if (!canMove) {
            // Pulling out takes two drag calls: the one that reaches kPullOutDistance upward sets
            // canMove, and the next one, finding it set, leaves the strip. A sideways or shorter
            // pull changes nothing here.
            if (touchPos_W.y - startTouchPos_W.y >= kPullOutDistance) {
                canMove = true;
                if (DragMoveCam* edge = dragMoveCam.get()) edge->canMove = true;
            }
        } else {
            PullOutOfStrip();
        }
    }
    const eng::Vector3 p = transform()->position();
    if (canMove) SwingLimbs(eng::Vector2(p.x, p.y) - last_V3);
    // Updated even while the character may not move, so that the first swing does not cover the
    // whole distance since the touch began.
    last_V3 = {p.x, p.y};
}

void Character::MouseUp() {
    KillTweens();
    ResetLimbsRotate();
    eng::Collider* ban = BanColl();
    // The tray's list scrolls again only when no finger is left on the screen; another finger may
    // still be dragging a character.
    if (ban && TouchFrame::Instance()->fingerCount <= 0)
        if (eng::Transform* list = ban->transform()->find("RenWu"))
            if (auto* scroll = list->gameObject()->getComponent<eng::ScrollRect>()) scroll->setEnabled(true);
    // Read before anything below reparents the character, as the tray branch needs to know where
    // it came from.
    const bool inStrip = InStrip();
    if (canMove || inStrip) {
        ResetLimbsRotate();
        SetThisSortingOrder(0);
        scaleTween = eng::Tweens::scale(transform(), 1.0f, 0.1f);
        ChangeFace(CharacterFace::moren);
    }
    // A touch that never became a drag ends here, after the looks were restored, and no drop is
    // attempted.
    if (!canMove) return;
    eng::BoxCollider* own = this_Coll();
    // Overlapping the tray's collider counts as a drop on the tray, ahead of any vessel in the
    // room. A character still in the strip simply stays there.
    if (ban && own && ban->bounds().intersects(own->bounds())) {
        keepTrayOpen();
        if (!inStrip) {
            // Items on a character in the tray cannot be dragged off; a drop in the room below
            // allows it again.
            SetChildCanDrag(false);
            ignoreUI = true;
            PutInBanShi();
        }
        return;
    }
    SetChildCanDrag(true);
    // Leaves the drag parent before the drop rule runs, so a vessel that takes the character
    // reparents it from the scene.
    transform()->setParent(MyGlobal::Instance()->ActiveScene_Tf());
    HitVessel();
}

void Character::Reset() {
    // The order is a priority: among vessels that are not ground, CharacterHitVessel tries later
    // titles first, so justCharacter comes before chair and chair before rock.
    hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock, _MyTitleEnum::chair,
                 _MyTitleEnum::justCharacter};
    ignoreUI = true;
}

// ---- the character drop rule -------------------------------------------------------------

void Character::HitVessel(eng::Vector2 rayOrigin) {
    CharacterHitVessel(this, rayOrigin);
}

// Casts a ray straight down from the drop point and gives the item to at most one vessel. Hits are
// filtered and split into ground and other vessels. The others are tried first, by title, and the
// first one that is reachable takes the item; only then is a floor area chosen. It works on any
// Goods, using that item's own hitTitles and wasInVessels.
void Character::CharacterHitVessel(Goods* item, eng::Vector2 rayOrigin) {
    if (!item) return;
    const eng::Vector2 origin = MyGlobal::Instance()->Fit_InScene(rayOrigin);
    const eng::Vector3 dropPos(origin.x, origin.y, 0);
    eng::BoxCollider* own = item->this_Coll();
    // An item without a collider has size 0 and so fits any width or height limit.
    const eng::Vector3 ownSize = own ? own->bounds().size() : eng::Vector3(0.0f);
    const std::vector<_MyTitleEnum>& titles = item->hitTitles;
    auto titleIndex = [&titles](_MyTitleEnum t) {
        return static_cast<std::size_t>(std::find(titles.begin(), titles.end(), t) - titles.begin());
    };

    std::vector<Candidate> ground, other;
    std::vector<Vessel*> inside;
    std::size_t index = 0;
    for (const auto& hit : eng::Physics2D::raycastAll(origin, {0, -1})) {
        eng::Collider2D* coll = hit.collider.get();
        if (!coll) continue;
        eng::GameObject* object = coll->gameObject();
        Vessel* vessel = object->getComponent<Vessel>();
        if (!vessel || !vessel->enabled()) continue;
        if (std::any_of(item->wasInVessels.begin(), item->wasInVessels.end(),
                        [coll](const eng::Handle<eng::Collider2D>& h) { return h.get() == coll; }))
            continue;
        const eng::Vector3 size = coll->bounds().size();
        // The item is still enlarged from the drag, so its size is divided back before comparing:
        // were dragScale 1.25, a measured width of 2.5 would count as 2. The height test works the
        // same way.
        if (vessel->limitWidth && size.x < ownSize.x / MyConst::dragScale) continue;
        if (vessel->limitHeight && size.y < ownSize.y / MyConst::dragScale) continue;
        // titleIndex answers titles.size() for a title not in the list, so such a vessel is
        // refused.
        if (titleIndex(vessel->Mytitle) >= titles.size()) continue;
        // The item must not land in itself or in a vessel it carries, such as a hand or a head
        // slot.
        if (object == item->gameObject() || object->transform()->isChildOf(item->transform())) continue;
        const Candidate c{vessel, index++};
        (isGroundTitle(vessel->Mytitle) ? ground : other).push_back(c);
        if (hit.distance < kInsideDistance && !isGroundTitle(vessel->Mytitle)) inside.push_back(vessel);
    }

    // Sorts the highest title index first. The sort is stable, so vessels with the same title keep
    // their order along the ray and the nearer one is tried first.
    std::stable_sort(other.begin(), other.end(), [&](const Candidate& a, const Candidate& b) {
        return titleIndex(a.vessel->Mytitle) > titleIndex(b.vessel->Mytitle);
    });
    auto worldZ = [](const Candidate& c) { return c.vessel->transform()->position().z; };
    std::vector<Candidate> frontFirst = ground;
    // A smaller z is nearer the viewer, so the first entry is the front-most floor area.
    std::stable_sort(frontFirst.begin(), frontFirst.end(),
                     [&](const Candidate& a, const Candidate& b) { return worldZ(a) < worldZ(b); });
    // Without any ground the limit is the largest value, so no other vessel counts as lying beyond
    // the floor.
    const std::size_t firstGroundIndex = ground.empty() ? SIZE_MAX : ground.front().rayIndex;
    eng::Transform* frontParent =
        frontFirst.empty() ? nullptr : frontFirst.front().vessel->transform()->parent();

    for (const Candidate& c : other) {
        Vessel* v = c.vessel;
        if (v->maxCount == 0) continue;
        // Such a vessel wants the drop point inside its collider; merely lying somewhere below the
        // point is not enough.
        if (v->onlyInclude && std::find(inside.begin(), inside.end(), v) == inside.end()) continue;
        const bool beforeGround = c.rayIndex < firstGroundIndex;
        eng::Transform* vt = v->transform();
        const bool underFrontParent = frontParent && (vt == frontParent || vt->isChildOf(frontParent));
        // A vessel hit after the first ground is used only if it belongs to the front-most
        // ground's parent. With ground at index 0 and a chair at 1, the chair takes the item when
        // both hang under that parent, and is skipped otherwise.
        if (!beforeGround && !underFrontParent) continue;
        v->InVessel(item, dropPos);
        return;
    }

    if (ground.empty()) {
        // Rooms carry a floor area under the whole room; without one the item falls to the
        // floor line as ordinary goods do.
        eng::Log::warning("'" + item->gameObject()->name() + "': no floor area under x " +
                          std::to_string(origin.x) + "; it falls to the floor line");
        MyGroundLine::Instance()->DropDown(item->transform(), dropPos);
        return;
    }

    Vessel* taker = nullptr;
    const Candidate& g0 = ground.front();
    // A plain ground hit first takes the item at once, whatever lies further down the ray.
    if (g0.vessel->Mytitle == _MyTitleEnum::ground) {
        taker = g0.vessel;
    } else {
        // The first hit is a groundVessel, so the areas are tried from the back to the front, and
        // the first whose resting point is not hidden takes the item.
        std::vector<Candidate> backFirst = ground;
        std::stable_sort(backFirst.begin(), backFirst.end(),
                         [&](const Candidate& a, const Candidate& b) { return worldZ(a) > worldZ(b); });
        Vessel* lastPlain = nullptr;
        for (std::size_t i = 0; i < backFirst.size() && !taker; ++i) {
            Vessel* v = backFirst[i].vessel;
            if (v->Mytitle == _MyTitleEnum::ground) {
                lastPlain = v;
                continue;
            }
            // Nothing lies in front of the last area, so it needs no cover test.
            if (i + 1 == backFirst.size()) {
                taker = v;
                break;
            }
            // InVesselEndPos is used as an offset from the vessel, so the vessel's position is
            // added to get a world point.
            const eng::Vector3 rest = v->InVesselEndPos(item, dropPos) + v->transform()->position();
            bool coveredInFront = false;
            for (std::size_t j = i + 1; j < backFirst.size() && !coveredInFront; ++j) {
                Vessel* front = backFirst[j].vessel;
                if (front == v || front->Mytitle != _MyTitleEnum::groundVessel) continue;
                // Suppose a rear area would rest the item at (1, -2). If the bounds of a
                // groundVessel further forward contain that point, the item would end up behind
                // it, so the rear area is passed over and the next one is tried.
                if (eng::Collider2D* fc = front->this_Coll())
                    coveredInFront = MyUtil::Contains_IgnoreZ(fc->bounds(), rest);
            }
            if (!coveredInFront) taker = v;
        }
        if (!taker) taker = lastPlain;
    }
    if (taker) taker->InVessel(item, dropPos);
}

}  // namespace tt
