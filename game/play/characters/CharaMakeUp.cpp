/*
 * Lets a make-up tool find a head under its tip, read that head's hit point, change the
 * character's face and find its hand. HeadInReach gives out a plain Behaviour handle, which the
 * other calls take back and cast to a CharaVessel, so an empty or foreign handle ends in an empty
 * result or in no action. MakeUp locks the face through canChangeFace until the face has run its
 * time, and HeadInReach passes over a character that still shows it.
 */
#include "game/play/characters/CharaMakeUp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/tray/BanShi.h"

namespace tt {
namespace {

// Stateless: one instance serves every engine.
Binding<ICharaMakeUp> binding([]() -> ICharaMakeUp* {
    static CharaMakeUp makeUp;
    return &makeUp;
});

CharaVessel* headOf(const eng::Handle<eng::Behaviour>& head) {
    return head ? dynamic_cast<CharaVessel*>(head.get()) : nullptr;
}

// The slot's own answer has precedence; the search by name is for a slot that gives none.
eng::Transform* hitPointOf(CharaVessel& head) {
    if (eng::Transform* tf = head.HitPointTf()) return tf;
    return FindHelper::FindChild(head.transform(), CharaMakeUp::kHitPointName);
}

}  // namespace

// The first head in z order that is within reach wins, not the closest: with reach 1, a head at z
// -2 and distance 0.9 is taken before one at z 0 and distance 0.1.
eng::Handle<eng::Behaviour> CharaMakeUp::HeadInReach(const eng::Vector3& tip, float reach) {
    // A copy: the registry's own order is left to the searches that sort it.
    std::vector<eng::Handle<CharaVessel>> heads =
        DontDestory::Instance()->AllCharaVesselDic[_MyTitleEnum::characters_Tou];
    // Empty handles must go before the sort, whose comparison dereferences both sides.
    heads.erase(std::remove_if(heads.begin(), heads.end(), [](const auto& h) { return !h; }), heads.end());
    std::stable_sort(heads.begin(), heads.end(), [](const auto& a, const auto& b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    for (const auto& handle : heads) {
        CharaVessel* head = handle.get();
        if (!head->gameObject()->activeInHierarchy()) continue;
        Character* chara = head->Chara();
        // A character waiting in the tray's strip is not in the room to be made up.
        if (!chara || chara->gameObject()->getComponentInParent<BanShi>(true)) continue;
        const CharacterFace face = chara->GetNowFace();
        if (face == CharacterFace::huazhuang || face == CharacterFace::shuijiao) continue;
        eng::Transform* point = hitPointOf(*head);
        if (!point) {
            eng::Log::error("CharaMakeUp: head '" + head->gameObject()->path() + "' has no \"" +
                            kHitPointName + "\"; skipped");
            continue;
        }
        const eng::Vector3 p = point->position();
        // The distance ignores z and the limit is exclusive: a tip off by (3, 4) is 5 away and
        // misses with reach 5.
        if (std::hypot(p.x - tip.x, p.y - tip.y) < reach)
            return eng::Handle<eng::Behaviour>(static_cast<eng::Behaviour*>(head));
    }
    return {};
}

std::optional<eng::Vector3> CharaMakeUp::HitPoint(const eng::Handle<eng::Behaviour>& head) {
    CharaVessel* slot = headOf(head);
    eng::Transform* point = slot ? hitPointOf(*slot) : nullptr;
    if (!point) return std::nullopt;
    return point->position();
}

void CharaMakeUp::MakeUp(const eng::Handle<eng::Behaviour>& head) {
    CharaVessel* slot = headOf(head);
    Character* chara = slot ? slot->Chara() : nullptr;
    if (!chara) return;
    // The completion can run after the character is gone, so it holds a handle and not the
    // pointer.
    const eng::Handle<Character> who(chara);
    // The completion may come at once (a missing or empty face): it must still come after the
    // lock below, or the face would stay locked for good.
    auto locked = std::make_shared<bool>(false);
    auto ended = std::make_shared<bool>(false);
    auto restore = [who] {
        if (Character* c = who.get()) {
            c->canChangeFace = true;
            c->ChangeFace(CharacterFace::moren);
        }
    };
    // The two flags settle either order. A completion that comes at once only sets ended, and the
    // end of this method restores the face; a later one finds locked set and restores it itself.
    chara->ChangeFaceAMinites(CharacterFace::huazhuang, [locked, ended, restore] {
        *ended = true;
        if (*locked) restore();
    });
    chara->canChangeFace = false;
    *locked = true;
    eng::Log::info("CharaMakeUp: '" + chara->gameObject()->path() + "' made up");
    if (*ended) restore();
}

eng::Transform* CharaMakeUp::FirstHand(const eng::Handle<eng::Behaviour>& head) {
    CharaVessel* slot = headOf(head);
    Character* chara = slot ? slot->Chara() : nullptr;
    if (!chara) return nullptr;
    eng::Transform* own = chara->transform();
    // Only direct children of the character are looked at, in child order; a hand nested deeper is
    // not found.
    for (int i = 0; i < own->childCount(); ++i)
        for (CharaVessel* v : own->child(i)->gameObject()->getComponents<CharaVessel>())
            if (v->Mytitle == _MyTitleEnum::characters_hand) return v->transform();
    return nullptr;
}

}  // namespace tt
