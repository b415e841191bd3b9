#pragma once
// Base of every furniture piece: a scene object built from a catalogue template that the child can
// move only while the decoration panel is open. A finger picks it up (yellow outline, drawn above
// the room), it follows the finger, is pulled onto the delete tool when the finger comes near it and
// shrinks away when let go there; anywhere else its site kind's drop rule lands it, and a piece
// that fits nowhere floats. Its outline
// shows only while editing; outside editing its collider is off, so the room's goods and
// characters are touched through it. It gives and takes its saved record.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/save/furnitureData.h"
#include "game/furniture/persistence/FurnitureSiteType.h"
#include "game/furniture/persistence/OutLineMatType.h"
#include "game/furniture/persistence/furnitureType.h"
#include "game/play/goods/ISortingOrder.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class CreateTexture;
class FurnitureSceneGlobal;

class Furniture : public TouchItem, public ISortingOrder {
public:
    // Sorting order of a carried piece: above the room, below carried goods.
    static constexpr int kHeldSortingOrder = 320;
    // A finger this near the delete tool (world units, in x and y) pulls the piece onto it.
    static constexpr float kDeleteReach = 3.0f;
    static constexpr float kPullToToolSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.5f;
    // Depth of a piece's box collider.
    static constexpr float kBoxDepth = 1.1f;
    // The footprint's child object.
    static constexpr const char* kFootprintName = "GroundColl";

    tt::furnitureType furnitureType = tt::furnitureType::bedroom_tong_01;
    FurnitureSiteType siteType = FurnitureSiteType::none;
    eng::Handle<eng::SpriteRenderer> border;
    eng::Handle<eng::Collider2D> groundSpace_Coll2D;
    eng::Bounds endBounds;
    eng::Tween move_Tween;
    eng::Handle<eng::SortingGroup> this_SG;
    eng::Handle<eng::SpriteRenderer> this_SR;
    bool isReadyDel = false;
    eng::Handle<CreateTexture> createTexture;
    SceneNameType nowSceneType = SceneNameType::Nothing;
    eng::SerialEvent<> onShowBorder;
    eng::SerialEvent<> onHideBorder;
    eng::SerialEvent<> onDelFurniture;
    // The floor's piece count includes this piece (it was rebuilt, or released after leaving the
    // panel); a piece is counted off only when it was counted in.
    bool isCounted = false;

    // ISortingOrder: the sorting group when the piece has one, else its sprite renderer.
    int ThisSortingOrder() const override;
    void SetThisSortingOrder(int order) override;

    void awake() override;
    void start() override;
    void DragMove() override;
    void OnTouchDrag() override;

    virtual void MouseDown();
    virtual void MouseUp();
    // A new piece leaves the panel: under the room, above everything in it.
    virtual void OnFurnitureOutBanshi();
    // The drop rule of the site kind, from the footprint's top point.
    virtual void HitVessel();
    // The standing rule: onto the floor area under the point, pushed clear of standing pieces.
    virtual void HitVessel(eng::Vector2 rayOrigin);
    virtual void FinishedPutFurniture();
    virtual void StartPutFurniture();
    virtual furnitureData GetFurnitureData();
    // Applies a record whose numbers are members: parent by `parentPath` under the active scene's
    // root, position, order and footprint; the outline is hidden once it exists.
    virtual void SetFurnitureData(const furnitureData& data);
    // The same under a given root (the registry rebuilds under its own floor's root).
    void SetFurnitureData(const furnitureData& data, eng::Transform* root);
    // Characters seated or lying on the piece go back to the tray with the default face.
    virtual void ResetFurnitureChara();
    // Editor defaults: the box collider's depth.
    virtual void Reset();

    // The names of the ancestors below the floor root down to the parent, joined by "/".
    std::string GetParentPath() const;
    // Frees the outline when no other live piece of this type is left.
    void DestroyBorder();
    void KillTweens();
    void SetOutline(OutLineMatType colour);
    // World box of the footprint; the box collider's when the footprint is missing.
    eng::Bounds FootprintBox();
    // Onto the floating holder: it fits nowhere.
    void Float();
    // Lets go of the holding finger without the release and its drop rule (the panel's clean-up).
    void DropFingerQuietly();
    // Set once the piece is being removed, so that outline look-ups no longer count it.
    void MarkDeleting() { deleting_ = true; }
    bool IsDeleting() const { return deleting_; }

    static void reflect(eng::FieldTable<Furniture>& t) { reflectFurniture(t); }

protected:
    template <class T>
    static void reflectFurniture(eng::FieldTable<T>& t) {
        reflectTouchItem(t);
        t.field("furnitureType", &Furniture::furnitureType)
            .field("siteType", &Furniture::siteType)
            .field("onShowBorder", &Furniture::onShowBorder)
            .field("onHideBorder", &Furniture::onHideBorder)
            .field("onDelFurniture", &Furniture::onDelFurniture);
    }
    FurnitureSceneGlobal* Registry() const;
    // Removes the piece: the delete listeners, then the object; counted off when it was counted.
    void DeleteNow();
    // What a finger taking the piece does; a ceiling piece keeps its parent and its order.
    void PickUp(bool keepParentAndOrder);
    // The standing rule (and, for rugs, the rug rule) on the floor area under the ray origin.
    void DropOnFloorArea(eng::Vector2 rayOrigin, bool rug);

private:
    void FreeOutline();
    void RebuildOutlineHidden();
    void ShowBorderObject(bool show);

    eng::SubscriptionBag subscriptions_;
    eng::Vector2 pullTarget_{0.0f};
    bool deleting_ = false;
};

}  // namespace tt
