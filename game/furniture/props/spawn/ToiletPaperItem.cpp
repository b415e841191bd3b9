/*
 * Links a sheet's touch and trash events to the roll it hangs at. onEnable() looks up the roll and
 * arms canCreatePaper, start() subscribes to the carried item, and those events lead to Pressed()
 * and Binned(), which call the roll.
 */
#include "game/furniture/props/spawn/ToiletPaperItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/props/spawn/ToiletPaper.h"
#include "game/play/goods/Goods.h"

namespace tt {

namespace {
eng::ComponentRegistration<ToiletPaperItem> registration("ToiletPaperItem");
}  // namespace

void ToiletPaperItem::onEnable() {
    // A sheet enabled away from any roll (a room entered again) keeps the roll it came from.
    ToiletPaper* roll = gameObject()->getComponentInParent<ToiletPaper>(true);
    canCreatePaper = roll != nullptr;
    if (roll) toiltePaper = roll;
}

void ToiletPaperItem::start() {
    Goods* goods = gameObject()->getComponent<Goods>();
    if (!goods) {
        eng::Log::error("ToiletPaperItem '" + gameObject()->path() + "': no carried item on the sheet");
        return;
    }
    subscriptions_ += goods->MyOnTouchDown.subscribe([this] { Pressed(); });
    subscriptions_ += goods->OnInTrash.subscribe([this] { Binned(); });
}

void ToiletPaperItem::Pressed() {
    // The flag makes a pull count once: later presses do nothing until the sheet is enabled under
    // a roll again.
    if (!canCreatePaper) return;
    canCreatePaper = false;
    ToiletPaper* roll = toiltePaper.get();
    if (!roll) return;
    // Cleared before CreatePaper, which at the limit makes no sheet and would leave the handle on
    // this pulled one. AddPaper reads the handle to decide whether a new sheet is due.
    if (roll->createdPaper.get() == gameObject()) roll->createdPaper = {};
    roll->CreatePaper(false);
}

void ToiletPaperItem::Binned() {
    if (ToiletPaper* roll = toiltePaper.get())
        roll->AddPaper();
    else
        eng::Log::warning("ToiletPaperItem '" + gameObject()->path() + "': binned, but it knows no roll");
}

}  // namespace tt
