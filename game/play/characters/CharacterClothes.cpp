/*
 * Installs two closures on an outfit slot: one clears the drawn parts, the other draws a named
 * outfit and then spawns an effect on the character. Both look the drawer up at each call, so one
 * bound after Bind still serves.
 */
#include "game/play/characters/CharacterClothes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/IClothesDrawer.h"
#include "game/play/characters/SetClothes.h"

namespace tt {
namespace {

IClothesDrawer* drawer() {
    IClothesDrawer* d = Binding<IClothesDrawer>::Get();
    if (!d) eng::Log::error("CharacterClothes: no clothes drawer is bound; nothing is drawn");
    return d;
}

}  // namespace

// The closures can outlive this call, so they keep handles and do nothing once the slot, or for a
// change the character, is gone.
void CharacterClothes::Bind(Character& character, SetClothes& slot) {
    const eng::Handle<Character> owner(&character);
    const eng::Handle<SetClothes> clothes(&slot);
    slot.undressClothes = [clothes] {
        if (SetClothes* s = clothes.get())
            if (IClothesDrawer* d = drawer()) d->Clear(*s);
    };
    slot.changeClothes = [owner, clothes](const std::string& name) {
        SetClothes* s = clothes.get();
        Character* c = owner.get();
        if (!s || !c) return;
        if (IClothesDrawer* d = drawer()) d->Draw(*s, name);
        // Not tied to the drawer: with none bound, the effect is still requested.
        if (const auto effect = MyGlobal::Instance()->ChangeClothes_Effect())
            GameObjectPool::Instance()->CreateObject(effect->name(), effect, c->transform()->position(),
                                                     eng::QuaternionMath::identity(), c->transform());
    };
}

}  // namespace tt
