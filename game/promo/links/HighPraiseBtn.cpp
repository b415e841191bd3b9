/*
 * Connects a press on its object to GetHighPraise::OpenHighPraise, choosing the source of the
 * press once, at start. A UI button wins over a collider, and at most one source is subscribed, so
 * a press does not open the page twice.
 */
#include "game/promo/links/HighPraiseBtn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/framework/core/MyCollButton.h"
#include "game/promo/links/GetHighPraise.h"

namespace tt {
namespace {
eng::ComponentRegistration<HighPraiseBtn> registration("HighPraiseBtn");
}

void HighPraiseBtn::start() {
    eng::GameObject* o = gameObject();
    if (eng::Button* button = o->getComponent<eng::Button>()) {
        subscriptions_ += button->onClick.subscribe([] { GetHighPraise::OpenHighPraise(); });
        return;
    }
    if (o->getComponent<eng::Collider>() || o->getComponent<eng::Collider2D>()) {
        MyCollButton* coll = o->getComponent<MyCollButton>();
        // A collider button already on the object is shared, so the same press is not handled by
        // two of them.
        if (!coll) coll = o->addComponent<MyCollButton>();
        subscriptions_ += coll->OnMouseClick.subscribe([] { GetHighPraise::OpenHighPraise(); });
        return;
    }
    eng::Log::warning("HighPraiseBtn '" + o->name() +
                      "' has neither a UI button nor a collider; it does nothing");
}

}  // namespace tt
