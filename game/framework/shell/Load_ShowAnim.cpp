/*
 * Shows one floor animation while its object is enabled, chosen from the scene names DontDestory
 * recorded for the switch. Those names must therefore be set before this object goes on.
 */
#include "game/framework/shell/Load_ShowAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<Load_ShowAnim> registration("Load_ShowAnim");
}

void Load_ShowAnim::reflect(eng::FieldTable<Load_ShowAnim>& t) {
    t.field("animObjs", &Load_ShowAnim::animObjs);
}

void Load_ShowAnim::onEnable() {
    DontDestory* manager = DontDestory::Instance();
    int index;
    // The floor being entered wins, then the floor being left, then a random entry. Floor 3 maps
    // to index 2.
    if (isFloor(manager->nextSceneName))
        index = floorNumber(manager->nextSceneName) - 1;
    else if (isFloor(manager->lastSceneName))
        index = floorNumber(manager->lastSceneName) - 1;
    else if (!animObjs.empty())
        index = eng::Random::range(0, static_cast<int>(animObjs.size()));
    else
        index = 0;
    // Also catches an empty list: index 0 is not below size 0, so nothing is accessed.
    if (index < 0 || index >= static_cast<int>(animObjs.size())) {
        eng::Log::error("Load_ShowAnim: no floor animation " + std::to_string(index + 1) +
                        " (animObjs holds " + std::to_string(animObjs.size()) + "); none shown");
        return;
    }
    if (!animObjs[index]) {
        eng::Log::error("Load_ShowAnim: floor animation " + std::to_string(index + 1) +
                        " names no object; none shown");
        return;
    }
    animObjs[index]->setActive(true);
}

void Load_ShowAnim::onDisable() {
    // The chosen index is not stored, so every animation is hidden.
    for (auto& anim : animObjs)
        if (anim) anim->setActive(false);
}

}  // namespace tt
