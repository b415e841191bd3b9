/*
 * Carries a piece through its life on the floor: being picked up, dragged, dropped or deleted, and
 * saved and rebuilt. start connects touch, panel and scene events to these steps. A touch runs
 * PickUp, then DragMove, then MouseUp, and the isReadyDel flag that DragMove leaves behind decides
 * whether MouseUp deletes the piece or applies its drop rule. The registry's lists follow along: a
 * carried piece leaves its site's list and joins the dragged ones. Pieces of one type share an
 * outline template, so removing a piece must first check for others of its type.
 */
#include "game/furniture/placement/Furniture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/CreateTexture.h"
#include "game/furniture/placement/FloatFurniture.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureHitSth.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/furniture/placement/IFurniturePanel.h"
#include "game/furniture/placement/TrayCharacters.h"
#include "game/play/characters/Character.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {

eng::ComponentRegistration<Furniture> registration("Furniture");

// The tool counts as moved (and the pull aims again) past this distance.
constexpr float kToolMovedSq = 1e-6f;

// Null while no panel is bound, so callers test the result before using the tool.
FurnitureDel* deleteTool() {
    IFurniturePanel* panel = Binding<IFurniturePanel>::Get();
    return panel ? panel->DeleteTool() : nullptr;
}

// Also sweeps out handles whose piece is gone, so the lists do not gather dead entries.
void removeFrom(std::vector<eng::Handle<Furniture>>& list, const Furniture* piece) {
    std::erase_if(list, [piece](const eng::Handle<Furniture>& h) { return !h || h.get() == piece; });
}

// A rebuilt piece hides its outline once the outline exists, or once the piece has started without
// being able to build one, so the task never outlives its purpose.
eng::Task finishOnceOutlined(eng::Handle<Furniture> piece) {
    while (piece && !piece->border && !piece->started()) co_await eng::nextFrame();
    // The piece may have been destroyed during the waiting frames, so the handle is read again
    // here.
    if (Furniture* p = piece.get()) p->FinishedPutFurniture();
}

}  // namespace

int Furniture::ThisSortingOrder() const {
    if (const eng::SortingGroup* group = this_SG.get()) return group->sortingOrder();
    if (const eng::SpriteRenderer* renderer = this_SR.get()) return renderer->sortingOrder();
    return 0;
}

void Furniture::SetThisSortingOrder(int order) {
    if (eng::SortingGroup* group = this_SG.get())
        group->setSortingOrder(order);
    else if (eng::SpriteRenderer* renderer = this_SR.get())
        renderer->setSortingOrder(order);
}

// Looked up here rather than in start, because SetFurnitureData sets the sorting order and may run
// on a piece that has not started yet.
void Furniture::awake() {
    this_SG = gameObject()->getComponent<eng::SortingGroup>();
    this_SR = gameObject()->getComponent<eng::SpriteRenderer>();
    if (!this_SG && !this_SR)
        eng::Log::error("Furniture '" + gameObject()->name() +
                        "': no sorting group or sprite renderer to order");
}

void Furniture::start() {
    TouchItem::start();
    nowSceneType = MyGlobal::Instance()->ActiveScene_Enum;
    FurnitureGlobal* global = FurnitureGlobal::Instance();

    createTexture = gameObject()->getComponent<CreateTexture>();
    if (CreateTexture* builder = createTexture.get()) {
        builder->Init();
        // A border that already exists is kept, so the piece does not get a second one.
        if (!border) builder->CreateBorder();
    } else {
        eng::Log::error("Furniture '" + gameObject()->name() + "': no CreateTexture; it has no outline");
    }
    // A piece that starts while the panel is closed must not show the outline just built.
    ShowBorderObject(global->isEditingFurniture);

    if (eng::Transform* footprint = FindHelper::FindChild(transform(), kFootprintName))
        groundSpace_Coll2D = footprint->gameObject()->getComponent<eng::Collider2D>();
    if (!groundSpace_Coll2D)
        eng::Log::error("Furniture '" + gameObject()->name() + "': no \"" + kFootprintName +
                        "\" with a 2D collider; its box collider stands in for the footprint");

    subscriptions_ += MyOnTouchDown.subscribe([this] { MouseDown(); });
    subscriptions_ += MyOnTouchUp.subscribe([this] { MouseUp(); });
    subscriptions_ += global->onOpenCloseFurnitureBanshi.subscribe([this](const bool& open) {
        if (open && gameObject()->activeInHierarchy()) StartPutFurniture();
    });
    subscriptions_ += global->onCloseFurnitureBanshiClick.subscribe([this] {
        if (gameObject()->activeInHierarchy()) FinishedPutFurniture();
    });
    MyEvent* events = MyEvent::Instance();
    // Leaving this piece's scene for the room selection drops the outline; the LoadSceneDone
    // listener below builds it again, hidden, when that scene is loaded.
    subscriptions_ += events->GetMyData.subscribe(this, [this] {
        const DontDestory* shell = DontDestory::Instance();
        if (shell->nextSceneName == SceneNameType::SelectRoom && shell->lastSceneName == nowSceneType)
            FreeOutline();
    });
    subscriptions_ += events->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        if (scene == nowSceneType) RebuildOutlineHidden();
    });
    // After the listeners the template gives.
    subscriptions_ += onDelFurniture.subscribe([this] { DestroyBorder(); });
    // Runs before the object is destroyed, while the characters under it can still be moved out.
    subscriptions_ += onDelFurniture.subscribe([this] { ResetFurnitureChara(); });
}

void Furniture::OnTouchDrag() {
    TouchItem::OnTouchDrag();
}

// Null when there is no floor registry; each caller handles that case.
FurnitureSceneGlobal* Furniture::Registry() const {
    return FurnitureGlobal::Instance()->furnitureSceneGlobal.get();
}

void Furniture::MouseDown() {
    PickUp(false);
}

// Turns a resting or floating piece into a carried one. It undoes whatever held the piece before:
// the floating list, its site's list and any running move.
void Furniture::PickUp(bool keepParentAndOrder) {
    FurnitureSceneGlobal* registry = Registry();
    if (registry) {
        // Removing before adding keeps the piece in the list once, at the end, even if it was
        // already there.
        removeFrom(registry->dragedFurnitures, this);
        registry->dragedFurnitures.emplace_back(this);
    }
    if (FurnitureDel* tool = deleteTool()) tool->ShowDelTool(0.2f);
    if (!keepParentAndOrder) SetThisSortingOrder(kHeldSortingOrder);
    SetOutline(OutLineMatType::yellow);
    if (FloatFurniture* holder = FloatFurniture::Existing()) holder->RemoveFloatFurniture(this);
    // While carried, the piece must not count as one that stands in the scene.
    if (registry) removeFrom(registry->Furnitures_InScene()[siteType], this);

    // A glide from the floating holder or a pull towards the tool would otherwise go on moving the
    // piece against the finger.
    move_Tween.kill();
    canMove = true;
    if (!keepParentAndOrder) transform()->setParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    // World distance from the touch's start to the piece: a piece at x 3 touched at x 2.5 gives
    // 0.5. It is taken after the parent change so that it matches the final position.
    offset = transform()->position() - startTouchPos_W;
    if (DragMoveCam* edge = dragMoveCam.get()) edge->canMove = true;
}

void Furniture::DragMove() {
    if (FurnitureDel* tool = deleteTool()) {
        const eng::Vector3 at = tool->transform()->position();
        const float dx = at.x - touchPos_W.x;
        const float dy = at.y - touchPos_W.y;
        // Measured from the finger, not the piece, so the pull itself cannot change the result.
        // With dx 1.8 and dy 2.4 the distance is exactly 3 and does not pull; with dy 2.3 it is
        // about 2.92 and does.
        if (std::sqrt(dx * dx + dy * dy) < kDeleteReach) {
            // One pull per arrival; a new one only when the tool itself has moved (it may still be
            // sliding in), so the piece really lands on the tool in the pull's time.
            const eng::Vector2 target(at.x, at.y);
            const eng::Vector2 moved = target - pullTarget_;
            // The squared limit of 1e-6 means the tool must shift by more than 0.001 units before
            // the pull is aimed again. Restarting it each frame would keep it from ever finishing
            // on time.
            if (!isReadyDel || moved.x * moved.x + moved.y * moved.y > kToolMovedSq) {
                move_Tween.kill();
                move_Tween = eng::Tweens::move(transform(), {at.x, at.y, transform()->position().z},
                                               kPullToToolSeconds);
                pullTarget_ = target;
            }
            if (DragMoveCam* edge = dragMoveCam.get()) edge->canMove = false;
            isReadyDel = true;
            // Skips the normal follow step, which would drag the piece back to the finger during
            // the pull.
            return;
        }
    }
    // The finger has just left the tool's reach: stop the pull and let the piece follow again from
    // this same frame.
    if (isReadyDel) {
        if (DragMoveCam* edge = dragMoveCam.get()) edge->canMove = true;
        isReadyDel = false;
        move_Tween.kill();
    }
    TouchItem::DragMove();
}

// Relies on isReadyDel from the last DragMove; the finger's distance to the tool is not measured
// again here.
void Furniture::MouseUp() {
    FurnitureSceneGlobal* registry = Registry();
    if (registry) removeFrom(registry->dragedFurnitures, this);
    if (isReadyDel) {
        // Stops the piece from being picked up again while it shrinks.
        SetCanDrag(false);
        // The piece can disappear by other means during the half second of shrinking, so the
        // callback holds a handle instead of a bare pointer.
        eng::Handle<Furniture> self(this);
        eng::Tweens::scale(transform(), 0.0f, kShrinkSeconds).onComplete([self] {
            Furniture* piece = self.get();
            if (!piece) return;
            piece->DeleteNow();
            // The piece may be gone after DeleteNow, so from here on only the free helper is used.
            if (FurnitureDel* tool = deleteTool()) tool->HideDelTool(0.2f);
        });
        return;
    }
    if (FurnitureDel* tool = deleteTool()) tool->HideDelTool(0.2f);
    HitVessel();
}

// The order matters: the mark comes first so that outline checks skip this piece, the listeners
// run while it is still whole, and the registry lets go of it before the object is destroyed.
void Furniture::DeleteNow() {
    MarkDeleting();
    eng::Handle<Furniture> self(this);
    onDelFurniture.invoke();
    // A listener may have destroyed the piece, in which case no member may be touched any more.
    if (!self) return;
    if (FurnitureSceneGlobal* registry = Registry()) {
        registry->Forget(this);
        registry->CountOff(*this);
    }
    eng::destroy(gameObject());
}

void Furniture::OnFurnitureOutBanshi() {
    transform()->setParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    SetThisSortingOrder(kHeldSortingOrder);
}

void Furniture::HitVessel() {
    const eng::Bounds footprint = FootprintBox();
    // Starts at the middle of the footprint's top edge: a centre at y 1 with a half height of 0.5
    // gives a ray from y 1.5.
    HitVessel(eng::Vector2(footprint.center.x, footprint.max().y));
}

void Furniture::HitVessel(eng::Vector2 rayOrigin) {
    DropOnFloorArea(rayOrigin, false);
}

void Furniture::Float() {
    FloatFurniture::Instance()->AddFloatFurniture(this);
}

// Looks straight down for a floor area and hands the piece to the rug or the standing rule. Every
// path that finds no area ends in Float, so a dropped piece is never left without an outcome.
void Furniture::DropOnFloorArea(eng::Vector2 rayOrigin, bool rug) {
    FurnitureSceneGlobal* registry = Registry();
    if (!registry) {
        eng::Log::error("Furniture '" + gameObject()->name() + "': dropped outside a floor; it floats");
        Float();
        return;
    }
    eng::Transform* dropPoint = registry->canOnGround_Tf.get();
    if (!dropPoint) {
        eng::Log::error("FurnitureSceneGlobal '" + registry->gameObject()->name() + "': no \"" +
                        FurnitureSceneGlobal::kDropPointName + "\"; '" + gameObject()->name() + "' floats");
        Float();
        return;
    }
    // A footprint whose bottom is above the floor's back edge is up on the wall.
    if (FootprintBox().min().y > dropPoint->position().y) {
        Float();
        return;
    }
    const eng::Vector2 origin = MyGlobal::Instance()->Fit_InScene(rayOrigin);
    for (const auto& hit : eng::Physics2D::raycastAll(origin, {0, -1})) {
        eng::GameObject* object = hit.gameObject();
        Vessel* area = object ? object->getComponent<Vessel>() : nullptr;
        // Hits on other objects, on vessels that are not ground and on disabled areas are passed
        // over; the first match in the order of the hits wins.
        if (!area || area->Mytitle != _MyTitleEnum::ground || !area->enabled()) continue;
        if (rug)
            FurnitureHitSth::Instance()->HitInGround(this, area);
        else
            FurnitureHitSth::Instance()->HitGround(this, area);
        return;
    }
    // The ray met no usable floor area.
    Float();
}

// Listeners hear of the start before the outline appears; FinishedPutFurniture runs the same steps
// in reverse, with its listeners last.
void Furniture::StartPutFurniture() {
    onShowBorder.invoke();
    ShowBorderObject(true);
    SetCanDrag(true);
}

void Furniture::FinishedPutFurniture() {
    ShowBorderObject(false);
    SetCanDrag(false);
    onHideBorder.invoke();
}

// Enums are stored as plain integers, which SetFurnitureData checks again on the way back.
// endBounds is copied as it stands, not measured anew.
furnitureData Furniture::GetFurnitureData() {
    furnitureData data;
    data.furnitureType = static_cast<int>(furnitureType);
    data.siteType = static_cast<int>(siteType);
    data.parentPath = GetParentPath();
    data.pos_W = transform()->position();
    data.SortingOrder = ThisSortingOrder();
    data.endBounds.center = endBounds.center;
    data.endBounds.size = endBounds.size();
    return data;
}

void Furniture::SetFurnitureData(const furnitureData& data) {
    SetFurnitureData(data, MyGlobal::Instance()->ActiveScene_Tf());
}

void Furniture::SetFurnitureData(const furnitureData& data, eng::Transform* root) {
    // An unknown number is logged and leaves the member unchanged, so one bad field does not stop
    // the rest of the record from being applied.
    if (auto type = FurnitureCatalogue::FromValue(data.furnitureType))
        furnitureType = *type;
    else
        eng::Log::error("Furniture '" + gameObject()->name() + "': record names piece " +
                        std::to_string(data.furnitureType) + "; its own type is kept");
    if (auto site = FurnitureCatalogue::SiteFromValue(data.siteType))
        siteType = *site;
    else
        eng::Log::error("Furniture '" + gameObject()->name() + "': record names site kind " +
                        std::to_string(data.siteType) + "; its own site kind is kept");

    eng::Transform* parent = root;
    // An empty path means the piece stood directly under the root. A path that is not found falls
    // back to the root as well, and the saved world position still applies.
    if (root && !data.parentPath.empty()) {
        if (eng::Transform* found = FindHelper::FindChild(root, data.parentPath))
            parent = found;
        else
            eng::Log::error("Furniture '" + gameObject()->name() + "': no \"" + data.parentPath +
                            "\" under '" + root->gameObject()->name() + "'; it goes under the floor itself");
    }
    transform()->setParent(parent, true);
    // Set after the parent, so that the world position is the saved one whatever the parent's own
    // position.
    transform()->setPosition(data.pos_W);
    SetThisSortingOrder(data.SortingOrder);
    endBounds = eng::Bounds(data.endBounds.center, data.endBounds.size);
    // The outline may not exist until start has run, so hiding it and switching off dragging is
    // left to a task that waits for it.
    CoroutineUtils::StartCoroutine_z(finishOnceOutlined(eng::Handle<Furniture>(this)));
}

std::string Furniture::GetParentPath() const {
    std::vector<std::string> names;
    // Stops at the topmost ancestor without adding its name, so the path can be searched from the
    // root. For Root/Room/Table/piece the names gathered are Table and Room, and the reversed walk
    // below gives "Room/Table". A piece right under the root gives an empty path.
    for (eng::Transform* t = transform()->parent(); t && t->parent(); t = t->parent())
        names.push_back(t->gameObject()->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

void Furniture::ResetFurnitureChara() {
    // Putting a character in the tray takes it off the list being read: collect them first.
    std::vector<eng::Handle<Character>> seated;
    for (Character* character : TrayCharacters::OutOfTray()) {
        eng::GameObject* parent = character->gameObject()->parent();
        // The search starts at the character's parent and must find this very piece, so characters
        // on other furniture stay where they are.
        if (parent && parent->getComponentInParent<Furniture>(true) == this) seated.emplace_back(character);
    }
    for (const auto& handle : seated) {
        Character* character = handle.get();
        // Handling an earlier character may have removed this one.
        if (!character) continue;
        character->gameObject()->setActive(true);
        character->ResetLimbsRotate();
        character->ChangeFace(CharacterFace::moren);
        TrayCharacters::PutIn(*character);
    }
}

void Furniture::Reset() {
    eng::BoxCollider* box = this_Coll();
    if (!box) box = gameObject()->addComponent<eng::BoxCollider>();
    const eng::Vector3 size = box->size();
    // Width and height are kept: a box of 2 by 1 by 0.2 becomes 2 by 1 by 1.1.
    box->setSize({size.x, size.y, kBoxDepth});
}

void Furniture::DestroyBorder() {
    // The template's texture is shared, so one live piece of the type is enough to keep it. Of two
    // equal pieces, deleting the first returns here and deleting the second frees the outline;
    // pieces already marked as deleting do not hold it back.
    for (Furniture* other : eng::Engine::current().findObjectsOfType<Furniture>())
        if (other != this && !other->IsDeleting() && other->furnitureType == furnitureType) return;
    if (eng::SpriteRenderer* outline = border.get()) eng::destroy(outline->gameObject());
    border.reset();
    if (CreateTexture* builder = createTexture.get()) builder->DestroyBorder();
    FurnitureGlobal::Instance()->ForgetBorderTemplate(furnitureType);
}

// Unlike DestroyBorder, this does not look for other pieces of the type, because the scene event
// that triggers it reaches the other subscribed pieces too.
void Furniture::FreeOutline() {
    if (eng::SpriteRenderer* outline = border.get()) eng::destroy(outline->gameObject());
    border.reset();
    if (CreateTexture* builder = createTexture.get()) builder->DestroyBorder();
    FurnitureGlobal::Instance()->ForgetBorderTemplate(furnitureType);
}

void Furniture::RebuildOutlineHidden() {
    // An outline that survived is reused; without a CreateTexture the piece simply stays without
    // one.
    if (!border)
        if (CreateTexture* builder = createTexture.get()) builder->CreateBorder();
    ShowBorderObject(false);
}

void Furniture::ShowBorderObject(bool show) {
    if (eng::SpriteRenderer* outline = border.get()) outline->gameObject()->setActive(show);
}

void Furniture::KillTweens() {
    move_Tween.kill();
}

void Furniture::SetOutline(OutLineMatType colour) {
    eng::SpriteRenderer* outline = border.get();
    if (!outline) return;
    auto& materials = FurnitureGlobal::Instance()->outLintMat;
    // A colour with no material in the table leaves the current outline material in place.
    if (auto it = materials.find(colour); it != materials.end()) outline->setMaterial(it->second);
}

// Tries the footprint collider, then the box collider, and skips either one when it is inactive or
// disabled, as the box may be outside editing.
eng::Bounds Furniture::FootprintBox() {
    if (const eng::Collider2D* footprint = groundSpace_Coll2D.get();
        footprint && footprint->isActiveAndEnabled())
        return footprint->bounds();
    if (const eng::BoxCollider* box = this_Coll(); box && box->isActiveAndEnabled()) {
        eng::Bounds b = box->bounds();
        // The box has a depth of its own, so its centre is put back on the piece's z.
        b.center.z = transform()->position().z;
        return b;
    }
    // With no usable collider the result is an empty box at the piece's position, so drop and
    // float still have a point to work from.
    return eng::Bounds(transform()->position(), eng::Vector3(0.0f));
}

void Furniture::DropFingerQuietly() {
    // A negative FingerID means no finger holds the piece. Leaving here keeps a repeated call from
    // lowering the shared finger count twice.
    if (FingerID < 0) return;
    if (TouchFrame* frame = TouchFrame::Existing()) --frame->fingerCount;
    FingerID = -1;
    touchOn = false;
}

}  // namespace tt
