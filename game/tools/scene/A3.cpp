/*
 * Fits colliders and a sorting group to a sprite when the tool button is pressed. Act finds the
 * sprite, picks the owner (the object itself or a new parent), sizes a 3D box from the sprite's
 * bounds, and copies its face to a 2D box on a ground child. The sprite check comes before any
 * change, and the tool destroys itself at the end.
 */
#include "game/tools/scene/A3.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/MyUtil.h"
#include "game/play/clothes/authoring/AuthoringSession.h"

namespace tt {
namespace {
eng::ComponentRegistration<A3> registration("A3");

// World lengths in `owner`'s own units; an axis scaled to nothing keeps the world length.
eng::Vector3 ToLocalSize(const eng::Vector3& world, const eng::GameObject& owner) {
    const eng::Vector3 scale = owner.transform()->lossyScale();
    eng::Vector3 out = world;
    // Dividing by the world scale cancels it out: a world length of 3 under scale 2 becomes 1.5,
    // which measures 3 again once scaled. The absolute value keeps sizes positive on a mirrored
    // object.
    for (int i = 0; i < 3; ++i)
        if (std::abs(scale[i]) > 1e-6f) out[i] = world[i] / std::abs(scale[i]);
    return out;
}
}  // namespace

void A3::update() {
    if (AuthoringSession::ToolPressed(*this, "A3", kLabel, done_)) Act();
}

eng::GameObject* A3::Act() {
    eng::GameObject* self = gameObject();
    const eng::SpriteRenderer* sprite = isCreateParent ? self->getComponent<eng::SpriteRenderer>()
                                                       : self->getComponentInChildren<eng::SpriteRenderer>();
    if (!sprite) {
        eng::Log::error("A3 on '" + self->path() + "': no sprite renderer " +
                        (isCreateParent ? "on the object" : "on the object or its children") +
                        "; nothing changed");
        return nullptr;
    }
    // Set only after the sprite check, so a press that finds no sprite leaves the tool usable.
    done_ = true;
    acted_ = true;
    const eng::Bounds b = sprite->bounds();
    // Read before the reparenting below changes where the object sits in the hierarchy.
    const AuthoringSession::Place place = AuthoringSession::PlaceOf(*self);

    eng::GameObject* owner = self;
    if (isCreateParent) {
        eng::Transform* tool = transform();
        owner = eng::createObject(kParentName, tool->parent());
        owner->transform()->setPosition(MyUtil::GetDownPoint(b));
        // Must run before setParent, after which the object's sibling index would count under the
        // new parent.
        owner->transform()->setSiblingIndex(tool->siblingIndex());
        tool->setParent(owner->transform(), true);
        owner->addComponent<eng::SortingGroup>();
    } else if (!owner->getComponent<eng::SortingGroup>()) {
        owner->addComponent<eng::SortingGroup>();
    }

    auto* box = owner->getComponent<eng::BoxCollider>();
    if (!box) box = owner->addComponent<eng::BoxCollider>();
    eng::Vector3 size = ToLocalSize(b.size(), *owner);
    // Depth is a fixed length in the owner's units and replaces the one derived from the sprite.
    size.z = kBoxDepth;
    // Raising the centre by half the height puts the bottom at the owner's origin: height 2 gives
    // centre 1 and a span from 0 to 2.
    box->setCenter({0, size.y * 0.5f, 0});
    box->setSize(size);

    eng::Transform* groundTf = owner->transform()->find(kGroundName);
    eng::GameObject* ground =
        groundTf ? groundTf->gameObject() : eng::createObject(kGroundName, owner->transform());
    ground->transform()->setAsFirstSibling();
    // With the child at the owner's origin, the box's centre can serve as the 2D offset as it is.
    ground->transform()->setLocalPosition({0, 0, 0});
    auto* flat = ground->getComponent<eng::BoxCollider2D>();
    if (!flat) flat = ground->addComponent<eng::BoxCollider2D>();
    flat->setSize({box->size().x, box->size().y});
    flat->setOffset({box->center().x, box->center().y});

    eng::Log::info("A3 on '" + self->path() + "': box " + std::to_string(size.x) + " x " +
                   std::to_string(size.y) + " on '" + owner->path() + "'");
    eng::destroy(this);
    if (AuthoringSession::Active()) AuthoringSession::Current().NoteSetUp(place, *owner, "A3");
    return owner;
}

}  // namespace tt
