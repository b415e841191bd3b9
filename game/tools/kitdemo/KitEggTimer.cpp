#include "game/tools/kitdemo/KitEggTimer.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/shell/DontDestory.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitEggTimer> registration =
    eng::ComponentRegistration<KitEggTimer>("KitEggTimer").method("Begin", &KitEggTimer::Begin);
}

void KitEggTimer::show(const std::string& text) {
    if (auto* l = label.get()) l->setText(text);
    eng::Log::info("kit egg timer: " + text);
}

void KitEggTimer::Begin() {
    steps_ = 0;
    // The count lives in this component and stops with it, so the handlers may use `this`.
    count_.onStepSecond = [this] {
        ++steps_;
        show(std::to_string(static_cast<int>(std::lround(count_.leftTime.count()))));
    };
    count_.onFinished = [this] { show(DontDestory::Iszh() ? "叮！" : "Ding!"); };
    count_.StartCountDown(seconds);
}

}  // namespace tt::kitdemo
