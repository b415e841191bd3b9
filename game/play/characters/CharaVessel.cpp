#include "game/play/characters/CharaVessel.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/characters/Character.h"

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

}  // namespace tt
