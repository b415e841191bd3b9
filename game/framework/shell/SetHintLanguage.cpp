/*
 * Switches paired scene objects on or off once at start, matching the two lists by index.
 */
#include "game/framework/shell/SetHintLanguage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<SetHintLanguage> registration("SetHintLanguage");
}

void SetHintLanguage::reflect(eng::FieldTable<SetHintLanguage>& t) {
    t.field("englishs", &SetHintLanguage::englishs).field("chineses", &SetHintLanguage::chineses);
}

void SetHintLanguage::start() {
    // Unequal lists cannot be paired by index, and the loop could read past the end of the shorter
    // one. The message says the Chinese and English counts differ, and every object keeps its
    // scene state.
    if (englishs.size() != chineses.size()) {
        eng::Log::error("中英文个数不一样");
        return;
    }
    const bool zh = DontDestory::Iszh();
    for (std::size_t i = 0; i < englishs.size(); ++i) {
        // The two handles are checked separately, so an empty one does not stop its partner from
        // being set.
        if (eng::GameObject* cn = chineses[i].get()) cn->setActive(zh);
        if (eng::GameObject* en = englishs[i].get()) en->setActive(!zh);
    }
}

}  // namespace tt
