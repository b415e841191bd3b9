/*
 * Turns touches on the object's collider into clicks. Every frame update passes touches that begin
 * to hits, which casts a camera ray for a 3D button and tests a world point for a 2D one. A match
 * is held in FingerID until that finger ends, and then the event is invoked. The colliders are
 * looked up in awake, which adds none; AddColl does that.
 */
#include "game/tools/kit/ModelButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<ModelButton> registration("ModelButton");
}

void ModelButton::awake() {
    Box = gameObject()->getComponent<eng::Collider>();
    Box2D = gameObject()->getComponent<eng::Collider2D>();
    // The other kind of collider is removed only when the wanted one is absent, so an object
    // carrying both keeps both.
    if (_space == _Space::_3D && !Box) {
        if (auto* other = Box2D.get()) eng::destroy(other);
        Box2D = nullptr;
    } else if (_space == _Space::_2D && !Box2D) {
        if (auto* other = Box.get()) eng::destroy(other);
        Box = nullptr;
    }
}

// Relies on the handles filled by awake: called earlier, it would add a second collider beside an
// existing one.
void ModelButton::AddColl() {
    if (_space == _Space::_3D && !Box)
        Box = gameObject()->addComponent<eng::BoxCollider>();
    else if (_space == _Space::_2D && !Box2D)
        Box2D = gameObject()->addComponent<eng::PolygonCollider2D>();
}

bool ModelButton::hits(const eng::Vector2& screenPoint) const {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    if (_space == _Space::_3D) {
        eng::RaycastHit hit;
        if (!eng::Physics::raycast(camera->screenPointToRay(screenPoint), hit)) return false;
        eng::Collider* collider = hit.collider.get();
        // The collider must sit on this very object; one on a child does not count.
        return collider && collider->gameObject() == gameObject();
    }
    // A 2D collider has no depth for a 3D ray to meet: test the touch's world point against it.
    eng::Collider2D* collider = Box2D.get();
    if (!collider) return false;
    const eng::Vector3 world = camera->screenToWorldPoint(eng::Vector3(screenPoint, 0.0f));
    return collider->overlapPoint(eng::Vector2(world.x, world.y));
}

void ModelButton::update() {
    for (const eng::Touch& touch : eng::Input::current().touches()) {
        // A later finger that begins here replaces the earlier one: with 0 down, then 1 down, only
        // the end of 1 clicks.
        if (touch.phase == eng::TouchPhase::Began && hits(touch.position)) {
            FingerID = touch.fingerId;
            eng::Log::info("ModelButton '" + gameObject()->name() + "': finger " +
                           std::to_string(touch.fingerId) + " down");
        } else if (touch.phase == eng::TouchPhase::Ended && touch.fingerId == FingerID) {
            // INT_MIN means no finger is held; it is restored before the handlers run.
            FingerID = INT_MIN;
            eng::Log::info("ModelButton '" + gameObject()->name() + "': finger " +
                           std::to_string(touch.fingerId) + " up, clicked");
            MyOnClick.invoke();
        }
    }
}

}  // namespace tt::kit
