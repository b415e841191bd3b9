/*
 * Wires the lobby's floor list to events: choosing a floor disables scrolling, the lobby's
 * finished load enables it again, and scroll changes are held within the limits. It also turns the
 * app's data gathering into a request to save the active scene's thumbnail. All subscriptions are
 * made in start and kept in one bag.
 */
#include "game/framework/shell/SelectRoomGlobal.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SR_Elevator.h"

namespace tt {

namespace {
eng::ComponentRegistration<SelectRoomGlobal> registration("SelectRoomGlobal");
}

void SelectRoomGlobal::reflect(eng::FieldTable<SelectRoomGlobal>& t) {
    t.field("scrollRect", &SelectRoomGlobal::scrollRect)
        .field("selectRTf", &SelectRoomGlobal::selectRTf)
        .field("elevator", &SelectRoomGlobal::elevator)
        .field("unlockStarObj", &SelectRoomGlobal::unlockStarObj);
}

void SelectRoomGlobal::start() {
    // Missing references are only logged; the handlers check the list's handles again, so the
    // remaining wiring still takes place.
    if (!scrollRect) eng::Log::error("SelectRoomGlobal: no floor list scroll view is set");
    if (!selectRTf) eng::Log::error("SelectRoomGlobal: no floor list rectangle is set");
    if (!elevator) eng::Log::error("SelectRoomGlobal: no elevator is set");

    subscriptions_ += onRoomClick.subscribe([this] {
        if (eng::ScrollRect* scroll = scrollRect.get()) scroll->setEnabled(false);
    });
    MyEvent* hub = MyEvent::Instance();
    subscriptions_ += hub->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        // Another scene finishing its load must not free the list that onRoomClick locked.
        if (scene != SceneNameType::SelectRoom) return;
        if (eng::ScrollRect* scroll = scrollRect.get()) scroll->setEnabled(true);
    });
    // ActiveScene_Enum is read when the event fires, not when subscribing, so the scene passed on
    // is the one active at that moment.
    subscriptions_ += hub->GetMyData.subscribe(
        this, [this] { onUpdateFloorThumb.raise(MyGlobal::Instance()->ActiveScene_Enum); });
    if (eng::ScrollRect* scroll = scrollRect.get())
        subscriptions_ += scroll->onValueChanged.subscribe([this](const eng::Vector2&) { clampList(); });
}

void SelectRoomGlobal::clampList() {
    eng::RectTransform* list = selectRTf.get();
    if (!list) return;
    const eng::Vector2 at = list->anchoredPosition();
    const float y = std::clamp(at.y, kListMinY, kListMaxY);
    // Only a position outside the limits is written back, with x kept: y 60 becomes 51, while y 20
    // is left alone.
    if (y != at.y) list->setAnchoredPosition({at.x, y});
}

}  // namespace tt
