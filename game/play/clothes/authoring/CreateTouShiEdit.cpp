/*
 * Makes a head-wear item out of a plain sprite object at the press of a button. Act marks the
 * point where the item meets the head, puts the object to sleep, adds and fills its components,
 * restores its active state and reports it to the authoring session, which saves it when the run's
 * outputs are written.
 */
#include "game/play/clothes/authoring/CreateTouShiEdit.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/characters/CharaTouVessel.h"
#include "game/play/clothes/authoring/AuthoringSession.h"
#include "game/play/goods/TouShi.h"
#include "game/play/goods/TouShi_WithBackHair.h"

namespace tt {
namespace {
eng::ComponentRegistration<CreateTouShiEdit> registration("CreateTouShiEdit");
}  // namespace

void CreateTouShiEdit::update() {
    if (AuthoringSession::ToolPressed(*this, "CreateTouShiEdit", kLabel, done_)) Act();
}

TouShi* CreateTouShiEdit::Act() {
    done_ = true;
    // Asked for ahead of the checks, so a refused press uses up the tool as well.
    eng::destroy(this);
    eng::GameObject* item = gameObject();
    auto refuse = [item](const std::string& why) -> TouShi* {
        eng::Log::error("CreateTouShiEdit on '" + item->path() + "': " + why + "; no head wear made");
        return nullptr;
    };
    // Everything is checked before anything changes.
    const eng::SpriteRenderer* sprite = item->getComponent<eng::SpriteRenderer>();
    if (!sprite || !sprite->sprite()) return refuse("no sprite to make it from");
    eng::Transform* head = transform()->parent();
    if (!head || !head->gameObject()->getComponent<CharaTouVessel>())
        return refuse("it is not under a head slot");
    eng::Transform* anchor = head;
    if (isGlasses) {
        anchor = head->find(CharaTouVessel::kGlassesName);
        if (!anchor) return refuse("its head has no \"" + std::string(CharaTouVessel::kGlassesName) + "\"");
    }
    // Keeps the object from getting a second goods component.
    if (item->getComponent<Goods>()) return refuse("it is goods already");

    // "Point": where the item meets the head, kept in the item's own frame.
    eng::GameObject* point = eng::createObject(TouShi::kPointName, anchor);
    point->transform()->setLocalPosition({0, 0, 0});
    // Moving the point keeps its place in the world, so its local position becomes the anchor's
    // origin seen from the item: an unturned, unscaled item at (0, 2, 0) from the anchor gives (0,
    // -2, 0).
    point->transform()->setParent(transform(), true);

    // The components are added while the object sleeps, so the goods wake with every field set.
    const bool wasActive = item->activeSelf();
    item->setActive(false);
    item->addComponent<eng::SortingGroup>()->setSortingOrder(kItemOrder);
    auto* box = item->addComponent<eng::BoxCollider>();
    // Sprite bounds from (-1, 0) to (1, 3) give a box with center (0, 1.5, 0) and size (2, 3, 1).
    const eng::Bounds fit = sprite->localBounds();
    box->setCenter({fit.center.x, fit.center.y, 0});
    box->setSize({fit.size().x, fit.size().y, 1});
    TouShi* wear = nullptr;
    if (eng::GameObject* hair = backHair.get()) {
        auto* withHair = item->addComponent<TouShi_WithBackHair>();
        withHair->backHair = hair;
        // A sorting group on the hair takes the order; its renderer is set only when there is no
        // group.
        if (auto* group = hair->getComponent<eng::SortingGroup>())
            group->setSortingOrder(kBackHairOrder);
        else if (auto* r = hair->getComponent<eng::SpriteRenderer>())
            r->setSortingOrder(kBackHairOrder);
        wear = withHair;
    } else {
        wear = item->addComponent<TouShi>();
    }
    // The defaults head wear is made with: a toy that neither respawns nor goes into the bin.
    wear->Reset();
    // Set once more after Reset, so the fit to the sprite holds whatever Reset does to the box.
    // The kinds and the title follow Reset for the same reason.
    box->setCenter({fit.center.x, fit.center.y, 0});
    box->setSize({fit.size().x, fit.size().y, 1});
    wear->touShiTypes = touShiTypes;
    // ChangeTouShi_Edit looks for this title when it decides whether a hat is placed like glasses.
    if (isGlasses) wear->hitTitles.push_back(_MyTitleEnum::Glasses);
    // An object that was inactive before the press stays inactive.
    item->setActive(wasActive);
    AuthoringSession::Current().NoteHeadWear(*item);
    eng::Log::info("CreateTouShiEdit: '" + item->path() + "' is head wear now");
    return wear;
}

}  // namespace tt
