/*
 * Registers the event hub as a component and makes its object persistent on start.
 */
#include "game/framework/core/MyEvent.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<MyEvent> registration("MyEvent");
}

void MyEvent::start() {
    eng::dontDestroyOnLoad(gameObject());
}

}  // namespace tt
