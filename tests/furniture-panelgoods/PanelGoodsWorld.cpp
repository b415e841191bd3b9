/*
 * Sets up the floor with its delete tool and plays a finger by calling the goods' own touch
 * handlers, with no real input behind them. The constructor hands the piece registry to the
 * FurnitureGlobal singleton, and setEditing changes a flag on that same singleton, so this state
 * is not held by the world object. A gesture is press, then drags, then release, and each of them
 * runs one frame before returning.
 */
#include "PanelGoodsWorld.h"

#include "engine/ui/RectTransform.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"

namespace panelgoodstest {

PanelGoodsWorld::PanelGoodsWorld() {
    world().create("DropPoint", world_.floor())->transform()->setPosition({0, -1, 0});
    world().create("Ceiling", world_.floor())->transform()->setPosition({0, 5.4f, 0});
    registry_ = world_.floor()->addComponent<tt::FurnitureSceneGlobal>();
    tt::FurnitureGlobal::Instance()->furnitureSceneGlobal = registry_;
    // Outside a canvas the tool's slide moves only its anchored place, so the tool stands still
    // at its shown place.
    eng::GameObject* panel = world().create("Panel");
    panel->transform()->setPosition(kToolShownAt);
    eng::GameObject* toolObject = world().create("DelTool", panel);
    toolObject->addComponent<eng::RectTransform>();
    tool_ = toolObject->addComponent<tt::FurnitureDel>();
    panel->addComponent<tt::Banshi_Furniture>()->furnitureDel = tool_;
    step();
    tool_->HideDelTool(0);
    step();
}

void PanelGoodsWorld::setEditing(bool editing) {
    tt::FurnitureGlobal::Instance()->isEditingFurniture = editing;
}

eng::Vector3 PanelGoodsWorld::toolAt() const {
    return tool_->transform()->position();
}

// Exact comparison: while the tool is still sliding, neither this nor toolHidden is true, so a
// test has to let the slide finish first.
bool PanelGoodsWorld::toolShown() const {
    return tool_->delFurniture_ReTf->anchoredPosition().x == tt::FurnitureDel::kShownX;
}

bool PanelGoodsWorld::toolHidden() const {
    return tool_->delFurniture_ReTf->anchoredPosition().x == tt::FurnitureDel::kHiddenX;
}

void PanelGoodsWorld::holdAPiece() {
    eng::GameObject* object = world().create("HeldPiece", world_.floor());
    object->addComponent<eng::SortingGroup>();
    object->setActive(false);  // never started: it only stands in the held list
    registry_->dragedFurnitures.emplace_back(object->addComponent<tt::Furniture>());
}

// Start and current touch point are both the goods' own position, so a press alone carries no
// movement.
void PanelGoodsWorld::press(tt::Goods* g) {
    g->startTouchPos_W = g->transform()->position();
    g->touchPos_W = g->startTouchPos_W;
    g->MyOnTouchDown.invoke();
    step();
}

// The touch point has to be set before the two calls, which stand for one frame's movement.
void PanelGoodsWorld::drag(tt::Goods* g, eng::Vector2 finger) {
    g->touchPos_W = {finger.x, finger.y, g->transform()->position().z};
    g->DragMove();
    g->OnTouchDrag();
    step();
}

void PanelGoodsWorld::release(tt::Goods* g) {
    g->MyOnTouchUp.invoke();
    step();
}

}  // namespace panelgoodstest
