/*
 * Passes the mouse messages of one panel item on to the tutorial. A press clears the pulled-out
 * mark, dragging sets it from the panel item's own state, and the release reads and clears it.
 */
#include "game/furniture/panel/Lead_BanshiFurniture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/furniture/panel/BeginnerLead.h"

namespace tt {
namespace {

eng::ComponentRegistration<Lead_BanshiFurniture> registration("Lead_BanshiFurniture");

}  // namespace

// Fills only empty handles, so it can be repeated; SetCanClick calls it too and so does not depend
// on start() having run.
void Lead_BanshiFurniture::TakeParts() {
    if (!furniture_Bnashi) furniture_Bnashi = gameObject()->getComponent<BanshiItem_Furniture>();
    if (!coll2D) coll2D = gameObject()->getComponent<eng::Collider2D>();
}

void Lead_BanshiFurniture::start() {
    TakeParts();
    if (!furniture_Bnashi)
        eng::Log::warning("Lead_BanshiFurniture: no panel item on " + gameObject()->path());
}

void Lead_BanshiFurniture::SetCanClick(bool canClick) {
    TakeParts();
    if (eng::Collider2D* collider = coll2D.get())
        collider->setEnabled(canClick);
    else
        eng::Log::warning("Lead_BanshiFurniture: no 2D collider on " + gameObject()->path() +
                          "; its clicks cannot be switched");
}

bool Lead_BanshiFurniture::Leading() {
    return SaveReadInfo::Instance()->DataInfo().beginnerLead && BeginnerLead::Existing();
}

void Lead_BanshiFurniture::onMouseDown() {
    isDragOut = false;
    if (Leading()) BeginnerLead::Existing()->EndDragHint();
}

void Lead_BanshiFurniture::onMouseDrag() {
    if (!Leading()) return;
    // Once set, the mark holds until release, even if the item's own flag drops again.
    if (BanshiItem_Furniture* item = furniture_Bnashi.get()) isDragOut = isDragOut || item->isDragOut;
}

void Lead_BanshiFurniture::onMouseUp() {
    // Copied first, so the mark is cleared whether or not the tutorial is running.
    const bool pulledOut = isDragOut;
    isDragOut = false;
    if (pulledOut && Leading()) BeginnerLead::Existing()->OnItemDraggedOut();
}

}  // namespace tt
