/*
 * Sets the display index of one armature slot by language, once, after a short wait. start
 * launches the wait, and onEnable launches it again if it was cut short. Once choose has run,
 * applied_ keeps later enables from starting another.
 */
#include "game/framework/shell/SetLanguage_DB.h"

#include "engine/anim/Armature.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<SetLanguage_DB> registration("SetLanguage_DB");
constexpr double kDelaySeconds = 0.2;
}  // namespace

void SetLanguage_DB::reflect(eng::FieldTable<SetLanguage_DB>& t) {
    t.field("slotName", &SetLanguage_DB::slotName)
        .field("index_CH", &SetLanguage_DB::index_CH)
        .field("index_EN", &SetLanguage_DB::index_EN);
}

void SetLanguage_DB::start() {
    task_ = startTask(chooseLater(eng::Handle<SetLanguage_DB>(this)));
}

// The wait dies with the object when its floor is left early; it starts again on re-entry.
void SetLanguage_DB::onEnable() {
    // started() leaves the first launch to start; the other checks prevent a second wait. An
    // object disabled after 0.1 s waits the full 0.2 s again when it returns.
    if (started() && !applied_ && !task_.isRunning())
        task_ = startTask(chooseLater(eng::Handle<SetLanguage_DB>(this)));
}

eng::Task SetLanguage_DB::chooseLater(eng::Handle<SetLanguage_DB> self) {
    co_await eng::waitForSeconds(kDelaySeconds);
    // The task is static and holds only a handle, so an object gone during the wait is noticed
    // here.
    if (self) self->choose();
}

void SetLanguage_DB::choose() {
    // Set before the checks, so a missing armature or slot is logged once and not tried again at
    // each enable.
    applied_ = true;
    auto* armature = gameObject()->getComponent<eng::Armature>();
    if (!armature) {
        eng::Log::error("SetLanguage_DB '" + gameObject()->path() + "': the object has no armature");
        return;
    }
    if (!armature->setSlotDisplayIndex(slotName, DontDestory::Iszh() ? index_CH : index_EN))
        eng::Log::warning("SetLanguage_DB '" + gameObject()->path() + "': the armature has no slot '" +
                          slotName + "'");
}

}  // namespace tt
