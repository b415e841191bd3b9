/*
 * Moves characters between the rooms and the tray strip. When a room is left, OnGetMyData ends a
 * running drag and has the character recorded in a placeholder, after which it goes into the
 * strip. When a room is entered, OnLoadSceneDone restores the character from the placeholder
 * bearing its name or, after a door, stands it at an arrival point. Placeholders are listed by
 * scene in MyGlobal::characterPoints; a used one loses its name, leaves the list and is destroyed.
 * PutInScene takes a character out of the tray without a placeholder.
 */
#include "game/play/characters/tray/CharacterTrayMoves.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/tray/BanShi.h"
#include "game/play/characters/tray/CharacterPoint.h"
#include "game/play/characters/tray/CharacterThroughDoorPoint.h"
#include "game/play/characters/tray/FitScroll.h"
#include "game/play/characters/tray/ICharaVessel_LoadScene.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {

std::string nameOf(const Character& c) {
    return c.gameObject()->name();
}

void setImage(Character& c, bool on) {
    if (auto* image = c.gameObject()->getComponent<eng::UIImage>()) image->setEnabled(on);
}

void setSeat(Character& c, bool shown) {
    if (eng::GameObject* seat = c.banshiChair.get()) seat->setActive(shown);
}

void setEdgeScroll(Character& c, bool on) {
    if (DragMoveCam* edge = c.dragMoveCam.get()) edge->canMove = on;
}

// A strip place: an item's `endPos`, else (no item) its local position.
eng::Vector2 placeOf(const eng::Transform* tf) {
    if (const Goods* g = tf->gameObject()->getComponent<Goods>()) return g->endPos;
    const eng::Vector3 p = tf->localPosition();
    return {p.x, p.y};
}

float halfWidthOf(const eng::Transform* tf) {
    return FitScroll::WidthOf(tf->gameObject()->getComponent<Goods>()) * 0.5f;
}

eng::Vector2 anchoredOf(Character& c) {
    if (auto* rect = c.gameObject()->getComponent<eng::RectTransform>()) return rect->anchoredPosition();
    const eng::Vector3 p = c.transform()->localPosition();
    return {p.x, p.y};
}

void setAnchored(Character& c, eng::Vector2 place) {
    if (auto* rect = c.gameObject()->getComponent<eng::RectTransform>()) {
        rect->setAnchoredPosition(place);
        return;
    }
    // Only x and y are strip coordinates; the depth stays as it was.
    const eng::Vector3 p = c.transform()->localPosition();
    c.transform()->setLocalPosition({place.x, place.y, p.z});
}

// Every vessel among the ancestors of `tf` that must hear of a character going or coming back.
template <class Fn>
void tellLoadSceneVessels(eng::Transform* tf, Fn&& fn) {
    // The walk includes `tf` itself and goes up to the root, since vessels can be nested; a null
    // `tf` tells nobody.
    for (eng::GameObject* o = tf ? tf->gameObject() : nullptr; o; o = o->parent())
        for (eng::Component* comp : o->getComponents<eng::Component>())
            if (auto* v = dynamic_cast<ICharaVessel_LoadScene*>(comp)) fn(*v);
}

// A missing limb is stored as the identity rotation and setRotation skips it on the way back, so
// characters without some part need no special case.
eng::Quaternion rotationOf(const eng::Transform* tf) {
    return tf ? tf->localRotation() : eng::Quaternion(1, 0, 0, 0);
}

void setRotation(eng::Transform* tf, const eng::Quaternion& q) {
    if (tf) tf->setLocalRotation(q);
}

eng::Transform* armOf(const eng::Handle<CharacterHand>& hand) {
    const CharacterHand* h = hand.get();
    return h ? h->transform() : nullptr;
}

// A face that only passes (a smile, eating) is not kept: it would come back for good.
CharacterFace lastingFace(CharacterFace face) {
    return face == CharacterFace::xiao || face == CharacterFace::chi ? CharacterFace::moren : face;
}

// Ends the item's running motions where they were going, so that a character let go at the
// moment its room is left is packed away where it lands, at its own size.
void finishMotions(Goods& g) {
    for (eng::Tween* t : {&g.move_Tween, &g.moveX_Tween, &g.moveY_Tween, &g.scaleTween, &g.rotateTween})
        if (t->isActive()) t->complete();
}

}  // namespace

// Null both when there is no tray and when the tray has found no strip.
FitScroll* CharacterTrayMoves::Strip() {
    BanShi* tray = BanShi::Existing();
    return tray ? tray->fitScroll.get() : nullptr;
}

void CharacterTrayMoves::PutInBanShi(Character& c) {
    // A container still holding the character sends it here without a finger or a placeholder
    // (a furniture bed being deleted does): it hears it go, so that it takes back what it did to
    // it (a sleeper's switched-off slots, the water's mask).
    if (c.parentVessel)
        tellLoadSceneVessels(c.transform()->parent(), [&c](ICharaVessel_LoadScene& v) { v.BackBan(&c); });
    FitScroll* strip = Strip();
    if (!strip) {
        eng::Log::warning("Character '" + nameOf(c) +
                          "': there is no tray strip to go into; it stays in the room");
        c.ignoreUI = false;
        // Takes back the SetChildCanDrag(false) of PutBackBan, so that the character stays usable
        // in the room.
        c.SetChildCanDrag(true);
        c.transform()->setParent(MyGlobal::Instance()->ActiveScene_Tf());
        c.HitVessel();
        return;
    }
    c.ignoreUI = true;
    c.canMove = false;
    setEdgeScroll(c, false);
    setSeat(c, true);
    eng::Transform* tf = c.transform();
    tf->setLocalRotation(eng::Quaternion(1, 0, 0, 0));
    eng::Transform* stripTf = strip->transform();
    tf->setParent(stripTf);

    // Not null here, because Strip() has just found its strip through this same tray.
    const BanShi* tray = BanShi::Existing();
    const float s = tray->characterSpacingInBanshi;
    const bool byWidth = tray->isSizeDeltaDis;
    // The count includes the character itself, now the last child: 1 means the strip was empty,
    // and child(count - 2) is the last one that was there before.
    const int count = stripTf->childCount();
    if (count == 1) {
        tf->setLocalPosition({0, 0, 0});
        // The local origin need not be the anchored origin, so the place is read back instead of
        // being taken as zero.
        c.endPos = anchoredOf(c);
    } else {
        const float x = tf->position().x;
        eng::Transform* neighbour = stripTf->child(count - 2);
        // World x picks the place in the row, while endPos is worked out in strip units. With a
        // spacing of 0.1 and widths counted, a last neighbour at 300 that is 120 wide gives 300 +
        // 60 + 0.1 = 360.1. The character's own width is not part of this sum.
        if (x > neighbour->position().x) {
            // Right of the last one: it stays last.
            c.endPos.x = placeOf(neighbour).x + (byWidth ? halfWidthOf(neighbour) : 0.0f) + s;
        } else {
            // Finds the first child at or right of the character, leaving out the last child,
            // which is the character. One is found at the latest at count - 2, because x is not
            // beyond that one here.
            for (int i = 0; i < count - 1; ++i)
                if (stripTf->child(i)->position().x >= x) {
                    neighbour = stripTf->child(i);
                    break;
                }
            // Taking the neighbour's index puts the character just before it. With others at 100
            // and 200 and a drop at 150, the one at 200 is found at index 1; the character takes
            // index 1 and that neighbour moves to 2.
            tf->setSiblingIndex(neighbour->siblingIndex());
            c.endPos.x = placeOf(neighbour).x - (byWidth ? halfWidthOf(neighbour) : 0.0f) - s;
        }
        c.endPos.y = placeOf(neighbour).y;
        setAnchored(c, c.endPos);
    }
    setImage(c, true);
    // Handed over last, when its sibling index and endPos are settled.
    strip->AddCharacter(tf);
}

void CharacterTrayMoves::PutBackBan(Character& c) {
    eng::Transform* tf = c.transform();
    // Told while the character still hangs under them and before its state is recorded, so what
    // BackBan changes on it is already in the record.
    tellLoadSceneVessels(tf->parent(), [&c](ICharaVessel_LoadScene& v) { v.BackBan(&c); });
    c.SetCanDrag(true);
    c.KillTweens();
    // Before the rotations are stored below, so that a limb caught in mid-swing is not brought
    // back that way.
    c.ResetLimbsRotate();

    MyGlobal* global = MyGlobal::Instance();
    eng::Transform* parent = tf->parent();
    const eng::Transform* carried = global->ondragParent.get();
    if (!parent || (carried && (parent == carried || parent->isChildOf(carried)))) {
        // A placeholder under the carried items' parent would follow the camera and bring the
        // character back stuck to it; the room keeps it instead.
        eng::Log::warning("Character '" + nameOf(c) +
                          "': left its room while carried; its place is kept in the room");
        parent = global->ActiveScene_Tf();
    }
    eng::GameObject* made = nullptr;
    if (const auto& tpl = c.characterPoint) made = eng::instantiate(*tpl, tf->position(), parent);
    if (!made) {
        eng::Log::error("Character '" + nameOf(c) +
                        "': no \"CharacterPoint\" template; a bare placeholder is made");
        made = eng::createObject("CharacterPoint", parent);
        made->transform()->setPosition(tf->position());
    }
    CharacterPoint* point = made->getComponent<CharacterPoint>();
    if (!point) {
        eng::Log::error("Character '" + nameOf(c) +
                        "': the \"CharacterPoint\" template has no CharacterPoint");
        point = made->addComponent<CharacterPoint>();
    }
    // Filed under the scene being left, where OnLoadSceneDone looks when that scene is entered
    // again; this has to happen while ActiveScene_Enum still names it.
    global->characterPoints[global->ActiveScene_Enum].emplace_back(point);

    point->characterName = nameOf(c);
    point->sortingOrder = c.ThisSortingOrder();
    c.SetThisSortingOrder(0);
    point->parentVessel = c.parentVessel;  // the vessel keeps counting the character meanwhile
    // Also keeps PutInBanShi from telling the vessels BackBan a second time.
    c.parentVessel = nullptr;
    c.wasInVessels.clear();
    made->transform()->setLocalRotation(tf->localRotation());
    made->transform()->setLocalScale(tf->localScale());
    // Read before the face is set to moren for the tray, or the room's face would be lost.
    point->face = lastingFace(c.GetNowFace());

    c.ChangeFace(CharacterFace::moren);
    c.SetChildCanDrag(false);
    // The switches are read before SetBodyVesselCanUse(true) below, so that the placeholder keeps
    // the room's setting and not the tray's.
    for (const auto& slot : c.charaVessels)
        if (const CharaVessel* v = slot.get()) point->charaVesselCanUse.emplace_back(slot, v->canHitVessel);
    c.SetBodyVesselCanUse(true);
    point->body_Rotate = rotationOf(tf->find("Body"));
    point->LArm_Rotate = rotationOf(armOf(c.lArm_Hand));
    point->RArm_Rotate = rotationOf(armOf(c.rArm_Hand));
    point->LLeg_Rotate = rotationOf(c.LLeg_Tf.get());
    point->RLeg_Rotate = rotationOf(c.RLeg_Tf.get());
    // Comes last because it resets the rotation and moves the character under the strip, and the
    // placeholder needs the values from before.
    c.PutInBanShi();
}

// Takes back what PutInBanShi switched and ends running tweens, so that no strip motion goes on in
// the room. The new parent and place are left to the caller.
void CharacterTrayMoves::LeaveTray(Character& c) {
    setSeat(c, false);
    c.canMove = true;
    setEdgeScroll(c, true);
    c.KillTweens();
    if (c.InStrip())
        if (FitScroll* strip = Strip()) strip->RemoveCharacter(c.transform());
    c.SetChildCanDrag(true);
    c.ignoreUI = false;
    setImage(c, false);
}

void CharacterTrayMoves::PutBackScene(Character& c, CharacterPoint& point) {
    MyGlobal* global = MyGlobal::Instance();
    // An empty name marks the placeholder as used, so a search by name passes over it for as long
    // as the object still exists.
    point.characterName.clear();
    std::erase_if(global->characterPoints[global->ActiveScene_Enum],
                  [&point](const eng::Handle<CharacterPoint>& h) { return !h || h.get() == &point; });

    setSeat(c, false);
    c.canMove = true;
    setEdgeScroll(c, true);
    c.KillTweens();
    if (c.InStrip())
        if (FitScroll* strip = Strip()) strip->RemoveCharacter(c.transform());

    eng::Transform* tf = c.transform();
    eng::Transform* pointTf = point.transform();
    // The parent comes first, because the scale and rotation that follow are local to it.
    tf->setParent(pointTf->parent());
    tf->setPosition(pointTf->position());
    tf->setLocalScale(pointTf->localScale());
    tf->setLocalRotation(pointTf->localRotation());
    // The vessel is linked directly and not through InVessel, since it went on counting the
    // character while it was away. wasInVessels was emptied by PutBackBan and is filled again from
    // the vessel's colliders.
    if (Vessel* vessel = point.parentVessel.get()) {
        c.parentVessel = vessel;
        for (eng::Collider2D* coll : vessel->gameObject()->getComponents<eng::Collider2D>())
            c.wasInVessels.emplace_back(coll);
    } else {
        eng::Log::info("Character '" + nameOf(c) + "': its placeholder keeps no vessel; it comes back loose");
    }
    c.SetThisSortingOrder(point.sortingOrder);
    // lastingFace lets huazhuang into the placeholder, so it is replaced by moren here.
    c.ChangeFace(point.face == CharacterFace::huazhuang ? CharacterFace::moren : point.face);
    c.SetChildCanDrag(true);
    c.ignoreUI = false;

    // A slot destroyed in the meantime is skipped.
    for (const auto& [slot, canUse] : point.charaVesselCanUse)
        if (CharaVessel* v = slot.get()) v->canHitVessel = canUse;
    point.charaVesselCanUse.clear();
    setRotation(tf->find("Body"), point.body_Rotate);
    setRotation(armOf(c.lArm_Hand), point.LArm_Rotate);
    setRotation(armOf(c.rArm_Hand), point.RArm_Rotate);
    setRotation(c.LLeg_Tf.get(), point.LLeg_Rotate);
    setRotation(c.RLeg_Tf.get(), point.RLeg_Rotate);

    // Called after parent, face, slots and rotations are restored, so that nothing here overwrites
    // what a vessel does to its returning character, and before the placeholder is destroyed.
    tellLoadSceneVessels(pointTf->parent(), [&c](ICharaVessel_LoadScene& v) { v.BackScene(&c); });
    setImage(c, false);
    eng::destroy(point.gameObject());
}

void CharacterTrayMoves::PutInScene(Character& c, eng::Vector3 targetPosW, Vessel* parentVessel) {
    LeaveTray(c);
    eng::Transform* tf = c.transform();
    if (eng::Transform* room = MyGlobal::Instance()->ActiveScene_Tf()) tf->setParent(room);
    // Placed before the drop, because HitVessel works from where the character stands. A given
    // vessel takes it directly, without that search.
    tf->setPosition(targetPosW);
    if (parentVessel)
        parentVessel->InVessel(&c);
    else
        c.HitVessel();
}

void CharacterTrayMoves::OnGetMyData(Character& c) {
    // The forced release runs the whole drop, which could destroy the character; the handle tells
    // whether it is still there.
    eng::Handle<Character> self(&c);
    if (c.FingerID >= 0) {
        // The advert of a way back can hold the overlay, and with it the forced release, past
        // this moment: let go first, so that the character is packed away where it lands.
        c.DropDown_Force();
        if (!self) return;
        finishMotions(c);
    }
    // A character already in the strip, perhaps just released into it, has no place in the room to
    // remember.
    if (!c.InStrip()) c.PutBackBan();
}

void CharacterTrayMoves::UseUpPlaceholders(const Character& c, SceneNameType scene) {
    const std::string name = nameOf(c);
    auto& list = MyGlobal::Instance()->characterPoints[scene];
    // Drops dead handles, keeps other characters' placeholders and uses up every one bearing this
    // name, not just the first.
    std::erase_if(list, [&name](const eng::Handle<CharacterPoint>& h) {
        CharacterPoint* point = h.get();
        if (!point) return true;
        if (point->characterName != name) return false;
        point->characterName.clear();
        // The vessel went on counting the absent character, which will not return to this place,
        // so the count is given back here: 2 becomes 1, and 0 stays 0.
        if (eng::GameObject* holder = point->gameObject()->parent())
            if (auto* title = holder->getComponent<MyTitle>())
                title->itemCount = std::max(title->itemCount - 1, 0);
        eng::destroy(point->gameObject());
        return true;
    });
}

void CharacterTrayMoves::ArriveThroughDoor(Character& c, SceneNameType scene) {
    const std::vector<CharacterThroughDoorPoint*> points =
        eng::Engine::current().findObjectsOfType<CharacterThroughDoorPoint>();
    if (points.empty()) return;  // no arrival here: it waits in the tray
    const SceneNameType from = DontDestory::Instance()->lastSceneName;
    // The first point that serves the room wins when several do.
    const auto found = std::find_if(points.begin(), points.end(),
                                    [from](const CharacterThroughDoorPoint* p) { return p->Serves(from); });
    if (found == points.end()) {
        eng::Log::warning("Character '" + nameOf(c) + "': no arrival point in '" + sceneName(scene) +
                          "' serves '" + sceneName(from) + "'; it waits in the tray");
        return;
    }
    const CharacterThroughDoorPoint* point = *found;
    // Done only once an arrival point is certain, so the returns above leave the old placeholder
    // in place. If it stayed after an arrival, OnLoadSceneDone would later find it ahead of a
    // newer one and bring the character to the outdated spot.
    UseUpPlaceholders(c, scene);
    LeaveTray(c);
    eng::Transform* tf = c.transform();
    tf->setParent(point->transform()->parent());
    tf->setPosition(point->transform()->position());
    // No placeholder supplies a scale on this path, so it is set to 1 under the point's parent.
    tf->setLocalScale(eng::Vector3(1.0f));
    c.SetThisSortingOrder(point->sortingOrder);
}

void CharacterTrayMoves::OnLoadSceneDone(Character& c, SceneNameType scene) {
    if (c.isThroughDoor) {
        // Cleared before the arrival is tried, so the flag counts for one scene load even when no
        // point takes the character. The return below then leaves it in the tray instead of
        // turning to its placeholder.
        c.isThroughDoor = false;
        ArriveThroughDoor(c, scene);
        return;
    }
    const std::string name = nameOf(c);
    CharacterPoint* mine = nullptr;
    for (const auto& h : MyGlobal::Instance()->characterPoints[scene])
        if (CharacterPoint* point = h.get(); point && point->characterName == name) {
            mine = point;
            break;
        }
    // Kept out of the loop, because PutBackScene erases from the active scene's list and would
    // upset an iteration over it.
    if (mine) PutBackScene(c, *mine);
}

}  // namespace tt
