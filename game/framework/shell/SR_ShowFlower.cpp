/*
 * Runs one named task for each showing, which draws flowers at random from a shrinking copy of the
 * list and starts a scale tween on each. Coming into view restarts that task; going out of view
 * stops it and hides the flowers. The tween map outlives both, so a later showing can end a
 * flower's earlier tween.
 */
#include "game/framework/shell/SR_ShowFlower.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
eng::ComponentRegistration<SR_ShowFlower> registration("SR_ShowFlower");
constexpr const char* kTaskName = "ShowFlowers_IEnum";
}  // namespace

void SR_ShowFlower::reflect(eng::FieldTable<SR_ShowFlower>& t) {
    t.field("flowers", &SR_ShowFlower::flowers);
}

void SR_ShowFlower::start() {
    hideAll();
}

void SR_ShowFlower::onBecameVisible() {
    // Stopping first keeps a single run alive; a second would work through its own full copy of
    // the list and shrink flowers already shown.
    stopTask(kTaskName);
    startTask(kTaskName, ShowFlowers_IEnum());
}

void SR_ShowFlower::onBecameInvisible() {
    stopTask(kTaskName);
    hideAll();
}

void SR_ShowFlower::hideAll() {
    for (const auto& flower : flowers)
        if (eng::Transform* t = flower.get()) t->gameObject()->setActive(false);
}

eng::Task SR_ShowFlower::ShowFlowers_IEnum() {
    // Runs on this object and is stopped by name or with the object, so `this` outlives it.
    std::vector<eng::Handle<eng::Transform>> left = flowers;
    while (!left.empty()) {
        // With three flowers left the pick must be 0, 1 or 2, so this relies on the upper bound
        // being excluded.
        const int pick = eng::Random::range(0, static_cast<int>(left.size()));
        const eng::Handle<eng::Transform> flower = left[static_cast<std::size_t>(pick)];
        left.erase(left.begin() + pick);
        if (eng::Transform* t = flower.get()) {
            t->setLocalScale(eng::Vector3(0.0f));
            t->gameObject()->setActive(true);
            eng::Tween& tween = flowwerTweensDic[t->id()];
            // hideAll leaves tweens alone, so one from the last showing may still be driving this
            // scale.
            tween.kill();
            tween = eng::Tweens::scale(t, 1.0f, kGrowSeconds);
        }
        co_await eng::waitForSeconds(kFlowerInterval);
    }
}

}  // namespace tt
