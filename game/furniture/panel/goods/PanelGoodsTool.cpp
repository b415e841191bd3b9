/*
 * Connects a dragged goods to the panel's delete tool while keeping no state here: the ready flag,
 * the tweens and the edge scroll belong to the goods passed in. A press shows the tool, drag
 * frames set or clear the flag, and a release reads it to choose between shrinking into deletion
 * and the base release. The tool is looked up again on each call, so with no panel bound, showing
 * and hiding do nothing.
 */
#include "game/furniture/panel/goods/PanelGoodsTool.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/furniture/panel/goods/Cup_F.h"
#include "game/furniture/panel/goods/Food_F.h"
#include "game/furniture/panel/goods/Toys_F.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/IFurniturePanel.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {
namespace {

void setEdgeScroll(Goods& goods, bool on) {
    DragMoveCam* edge = goods.dragMoveCam.get();
    if (!edge) edge = goods.gameObject()->getComponent<DragMoveCam>();
    if (edge) edge->canMove = on;  // goods without edge scroll have nothing to switch
}

template <class T>
std::vector<eng::Handle<T>> activeBelow(eng::GameObject* root) {
    std::vector<eng::Handle<T>> out;
    for (T* c : root->getComponentsInChildren<T>())
        if (c->isActiveAndEnabled()) out.emplace_back(c);
    return out;
}

template <class T>
void raiseAll(const std::vector<eng::Handle<T>>& group) {
    for (const auto& h : group)
        if (T* c = h.get(); c && c->isActiveAndEnabled()) c->onDel.invoke();
}

}  // namespace

// No global state counts as not editing.
bool PanelGoodsTool::Editing() {
    const FurnitureGlobal* global = FurnitureGlobal::Existing();
    return global && global->isEditingFurniture;
}

FurnitureDel* PanelGoodsTool::Tool() {
    IFurniturePanel* panel = Binding<IFurniturePanel>::Get();
    return panel ? panel->DeleteTool() : nullptr;
}

void PanelGoodsTool::Press() {
    if (!Editing()) return;
    if (FurnitureDel* tool = Tool()) tool->ShowDelTool(kToolSlideSeconds);
}

bool PanelGoodsTool::Drag(Goods& goods, bool& isReadyDel) {
    if (Editing()) {
        if (FurnitureDel* tool = Tool()) {
            const eng::Vector3 at = tool->transform()->position();
            const float dx = at.x - goods.touchPos_W.x;
            const float dy = at.y - goods.touchPos_W.y;
            // Measured from touchPos_W, not from the transform that the glide moves. Offsets of 2
            // and 2 give about 2.83, which is inside the reach; 3 and 0 give exactly 3, which is
            // not.
            if (std::sqrt(dx * dx + dy * dy) < kDeleteReach) {
                // Restarted every frame: the goods keeps gliding toward the tool, which may still
                // be sliding in.
                goods.move_Tween.kill();
                eng::Transform* tf = goods.transform();
                goods.move_Tween = eng::Tweens::move(tf, {at.x, at.y, tf->position().z}, kGlideSeconds);
                setEdgeScroll(goods, false);
                isReadyDel = true;
                return true;
            }
        }
    }
    // Reached when the touch is out of reach, when editing has ended or when there is no tool.
    // CancelReady clears the flag, so it runs once per departure.
    if (isReadyDel) CancelReady(goods, isReadyDel);
    return false;
}

// Undoes what Drag set up; a glide left running would pull against the drag that follows the
// finger.
void PanelGoodsTool::CancelReady(Goods& goods, bool& isReadyDel) {
    setEdgeScroll(goods, true);
    isReadyDel = false;
    goods.move_Tween.kill();
}

void PanelGoodsTool::Shrink(Goods& goods, std::function<void()> done) {
    // Dragging stops first so the goods cannot be moved while it shrinks; `done` runs only when
    // the tween completes.
    goods.SetCanDrag(false);
    goods.scaleTween.kill();
    goods.scaleTween =
        eng::Tweens::scale(goods.transform(), 0.0f, kShrinkSeconds).onComplete(std::move(done));
}

void PanelGoodsTool::HideTool() {
    if (FurnitureDel* tool = Tool()) tool->HideDelTool(kToolSlideSeconds);
}

void PanelGoodsTool::RaiseOnDel(eng::GameObject* root) {
    if (!root) return;
    // All three groups are taken before any listener runs, as handles: a listener may destroy
    // or switch off what comes later, and a destroyed one is skipped rather than touched.
    const auto toys = activeBelow<Toys_F>(root);
    const auto foods = activeBelow<Food_F>(root);
    const auto cups = activeBelow<Cup_F>(root);
    raiseAll(toys);
    raiseAll(foods);
    raiseAll(cups);
}

void PanelGoodsTool::Destroy(const eng::Handle<Goods>& goods) {
    // The goods may have gone during the shrink. The tool is hidden either way, because Release
    // leaves it showing on this path.
    if (Goods* g = goods.get()) eng::destroy(g->gameObject());
    HideTool();
}

}  // namespace tt
