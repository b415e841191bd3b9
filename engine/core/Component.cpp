/*
 * Holds a component's enabled flag and passes changes to the lifecycle, which matter only while
 * its object is active in hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace eng {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive or missing object only the flag is stored; no enable or disable call is made
    // from here.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        Lifecycle::enableComponent(*this);
    else
        Lifecycle::disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace eng
