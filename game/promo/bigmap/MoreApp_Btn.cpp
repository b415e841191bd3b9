/*
 * Turns a click on the object's own button into a lookup of itemName in the shared app table,
 * which opens the store page or logs why it cannot.
 */
#include "game/promo/bigmap/MoreApp_Btn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "engine/ui/Button.h"
#include "game/promo/bigmap/MyGameAdress.h"

namespace tt {
namespace {
eng::ComponentRegistration<MoreApp_Btn> registration("MoreApp_Btn");

// A text equal to the suffix matches; a shorter one is refused before the subtraction can wrap.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

void MoreApp_Btn::start() {
    eng::Button* button = gameObject()->getComponent<eng::Button>();
    if (!button) {
        eng::Log::warning("MoreApp_Btn '" + gameObject()->name() + "' has no UI button; it does nothing");
        return;
    }
    // The callback tests this handle before reading itemName, so a click after the component is
    // gone does nothing.
    eng::Handle<MoreApp_Btn> self(this);
    subscriptions_ += button->onClick.subscribe([self] {
        // Unlike the map's icons, any package id ending in "huawei" counts as the Huawei edition.
        if (self) MyGameAdress::Open(self->itemName, endsWith(eng::PlatformInfo::packageId(), "huawei"));
    });
}

}  // namespace tt
