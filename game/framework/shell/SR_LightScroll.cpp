#include "game/framework/shell/SR_LightScroll.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {

namespace {
eng::ComponentRegistration<SR_LightScroll> registration("SR_LightScroll");
}

void SR_LightScroll::reflect(eng::FieldTable<SR_LightScroll>& t) {
    t.field("lights", &SR_LightScroll::lights);
}

void SR_LightScroll::onEnable() {
    task_ = startTask(scroll());
}

void SR_LightScroll::onDisable() {
    stopTask(task_);
    for (const auto& light : lights)
        if (eng::GameObject* o = light.get()) o->setActive(false);
}

eng::Task SR_LightScroll::scroll() {
    // The task is stopped when this component is disabled and dies with its object, so `this`
    // stays valid across the waits.
    while (true) {
        for (const auto& light : lights) {
            if (eng::GameObject* o = light.get()) o->setActive(!o->activeInHierarchy());
            co_await eng::waitForSeconds(kStepSeconds);
        }
        co_await eng::waitForSeconds(kPassPauseSeconds);
    }
}

}  // namespace tt
