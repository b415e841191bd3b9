#pragma once
// What every panel goods does with the decoration panel's delete tool, whatever goods it is: the
// tool shown on a press while editing, the glide onto the tool when a drag frame comes near it,
// the shrink and deletion on a release over it, and the hide on any other release. The goods
// family (`PanelGoods`) calls these around its base class's own press, drag and release.
#include <functional>
#include <utility>

#include "engine/core/Handle.h"
#include "game/play/goods/Goods.h"

namespace tt {

class FurnitureDel;

class PanelGoodsTool {
public:
    // A drag frame closer than this (x-y) to the tool glides the goods onto it.
    static constexpr float kDeleteReach = 3.0f;
    static constexpr float kGlideSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kToolSlideSeconds = 0.2f;

    // The decoration panel is open for editing.
    static bool Editing();
    // The panel's delete tool, or none.
    static FurnitureDel* Tool();

    // A press: the tool slides in while editing.
    static void Press();
    // A drag frame. True when it glided the goods onto the tool (the goods does not follow the
    // finger then); false when the goods should follow the finger, after clearing `isReadyDel`.
    static bool Drag(Goods& goods, bool& isReadyDel);
    // A release. True when the goods is on its way out (shrinking, then `deleteNow`); false when
    // the base release should run: the tool is hidden (unless a piece is held) and a goods that
    // was over the tool when the panel closed is let go like any other.
    template <class Fn>
    static bool Release(Goods& goods, bool& isReadyDel, Fn deleteNow);
    // Raises `onDel` of the active panel toys, then foods, then cups on `root` and below, each
    // group in hierarchy order. Listeners may destroy or switch off later ones: those are skipped.
    static void RaiseOnDel(eng::GameObject* root);
    // Destroys the goods (never back to the pool) and hides the tool.
    static void Destroy(const eng::Handle<Goods>& goods);

private:
    static void CancelReady(Goods& goods, bool& isReadyDel);
    static void Shrink(Goods& goods, std::function<void()> done);
    static void HideTool();
};

template <class Fn>
bool PanelGoodsTool::Release(Goods& goods, bool& isReadyDel, Fn deleteNow) {
    if (isReadyDel && !Editing()) CancelReady(goods, isReadyDel);
    if (!isReadyDel) {
        HideTool();
        return false;
    }
    Shrink(goods, std::move(deleteNow));
    return true;
}

}  // namespace tt
