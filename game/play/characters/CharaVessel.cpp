/*
 * Lists body slots by title when they awake, and hands a slot the items already lying below it in
 * the hierarchy. The items are first collected as handles and only then put on, because putting
 * one on can change the tree being walked or end the slot.
 */
#include "game/play/characters/CharaVessel.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/characters/Character.h"
#include "game/play/goods/Goods.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharaVessel> registration("CharaVessel");
}  // namespace

Character* CharaVessel::Chara() {
    if (!_chara) _chara = gameObject()->getComponentInParent<Character>(true);
    return _chara.get();
}

void CharaVessel::awake() {
    Vessel::awake();
    auto& list = DontDestory::Instance()->AllCharaVesselDic[Mytitle];
    const eng::Handle<CharaVessel> self(this);
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void CharaVessel::PutOnItemsBelow() {
    std::vector<eng::Handle<Goods>> found;
    for (Goods* g : gameObject()->getComponentsInChildren<Goods>(true)) {
        bool nested = false;
        // With a hat on the slot and a pin on the hat, the pin meets the hat's Goods on the way up
        // and is skipped.
        for (eng::Transform* up = g->transform()->parent(); up && up != transform(); up = up->parent())
            if (up->gameObject()->getComponent<Goods>()) nested = true;
        if (!nested) found.emplace_back(g);
    }
    const eng::Handle<CharaVessel> self(this);
    for (const auto& g : found) {
        if (!self) return;
        if (g) PutInVessel(g.get());
    }
}

}  // namespace tt
