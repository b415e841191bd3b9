/*
 * Extends the worn/held switch with two more parts: a sorting group that is on while held, and a
 * back-hair object that is active while worn.
 */
#include "game/play/goods/TouShi_WithBackHair.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt {
namespace {
eng::ComponentRegistration<TouShi_WithBackHair> registration("TouShi_WithBackHair");
}  // namespace

void TouShi_WithBackHair::EnableColl(bool isInTou) {
    TouShi::EnableColl(isInTou);
    // The base awake already calls this override, so the group is fetched here on the first call.
    // The flag also stops repeated searches when there is none.
    if (!groupLookedUp_) {
        groupLookedUp_ = true;
        _sortingGroup = gameObject()->getComponent<eng::SortingGroup>();
    }
    if (eng::SortingGroup* group = _sortingGroup.get()) group->setEnabled(!isInTou);
    if (eng::GameObject* hair = backHair.get()) {
        hair->setActive(isInTou);
    } else if (!missingLogged_) {
        missingLogged_ = true;
        eng::Log::error("TouShi_WithBackHair '" + gameObject()->name() +
                        "': no backHair; only the hat shows");
    }
}

}  // namespace tt
