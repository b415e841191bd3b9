#pragma once
// The first-run tutorial's ear on the panel item `bedroom_ins_01`: it sits beside the item's
// `BanshiItem_Furniture`, hears the same per-collider messages and tells the tutorial of the
// press (the drag hint stops), the drag (whether the piece has been pulled out) and the release
// after a drag-out (the hand goes back to the furniture button). It also switches the item's 2D
// collider, so that the item neither spawns nor drags while the page slides in.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"

namespace tt {

class Lead_BanshiFurniture final : public eng::Behaviour {
public:
    eng::Handle<BanshiItem_Furniture> furniture_Bnashi;
    // The piece has been pulled out of the panel during the current press.
    bool isDragOut = false;
    eng::Handle<eng::Collider2D> coll2D;

    void SetCanClick(bool canClick);

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void reflect(eng::FieldTable<Lead_BanshiFurniture>& t) {
        t.field("furniture_Bnashi", &Lead_BanshiFurniture::furniture_Bnashi);
    }

private:
    void TakeParts();
    // The tutorial runs (the record's flag is set and its object is there).
    static bool Leading();
};

}  // namespace tt
