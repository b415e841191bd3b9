/*
 * Narrows a plain button click to one meant for the sky: start hooks OnClick to the inherited
 * OnMouseClick, and OnClick decides whether onClickSun is raised.
 */
#include "game/furniture/activities/Sun_Btn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

namespace tt {

namespace {
eng::ComponentRegistration<Sun_Btn> registration("Sun_Btn");
}

void Sun_Btn::reflect(eng::FieldTable<Sun_Btn>& t) {
    reflectCollButton(t);
    t.field("wallcoll2D", &Sun_Btn::wallcoll2D).field("onClickSun", &Sun_Btn::onClickSun);
}

void Sun_Btn::start() {
    // A second start must not add the listener again, or one click would raise onClickSun twice.
    if (wired_) return;
    wired_ = true;
    if (!gameObject()->getComponent<eng::Collider2D>())
        eng::Log::warning("Sun_Btn: '" + gameObject()->path() + "' has no 2D collider; it cannot be tapped");
    OnMouseClick.addListener([this] { OnClick(); });
}

bool Sun_Btn::OnClick() {
    if (wallcoll2D) {
        const eng::Vector2 from(clickPos_W.x, clickPos_W.y);
        // Looks through the hits for the wall instead of taking just the nearest, so another
        // collider in between does not hide it.
        for (const eng::RaycastHit2D& hit : eng::Physics2D::raycastAll(from, eng::Vector2(0.0f, -1.0f)))
            if (hit.collider.get() == wallcoll2D.get()) return false;
    }
    onClickSun.invoke();
    return true;
}

}  // namespace tt
