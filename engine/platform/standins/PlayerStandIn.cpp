#include "engine/platform/standins/PlayerStandIn.h"

#include "engine/platform/JavaBridge.h"

namespace eng {

PlayerStandIn::PlayerStandIn()
    : JavaClassStandIn(JavaBridge::kPlayerClass),
      activity_(std::make_shared<JavaInstance>(JavaBridge::kActivityClass)) {}

JavaValue PlayerStandIn::getStatic(const std::string& field) {
    if (field == "currentActivity") return activity_;
    return JavaClassStandIn::getStatic(field);
}

}  // namespace eng
