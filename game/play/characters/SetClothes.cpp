/*
 * Changes a slot's outfit through the owner's two handlers, undressing first and then dressing.
 * The bound drawer is asked before either runs, so a refusal leaves both the name and the look as
 * they were. True means the change was accepted, even when no dress handler is bound.
 */
#include "game/play/characters/SetClothes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/SoundType.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/IClothesDrawer.h"

namespace tt {
namespace {
eng::ComponentRegistration<SetClothes> registration("SetClothes");
}  // namespace

void SetClothes::UndressClothes() {
    clothesName.clear();
    if (undressClothes)
        undressClothes();
    else
        eng::Log::error("没有绑定脱衣方法");
}

bool SetClothes::ChangeClothes(std::string name) {
    // A copy: callers pass the slot's own name, which undressing clears.
    // Checked before anything changes, so the wearer keeps what it has.
    if (!name.empty()) {
        IClothesDrawer* drawer = Binding<IClothesDrawer>::Get();
        if (!drawer || !drawer->CanDraw(name)) {
            eng::Log::error("SetClothes '" + gameObject()->name() + "': outfit '" + name +
                            "' cannot be drawn; it keeps '" + clothesName + "'");
            return false;
        }
    }
    // This clears clothesName, so the new name can be stored only afterwards.
    UndressClothes();
    clothesName = name;
    if (name.empty()) return true;
    if (!changeClothes) {
        eng::Log::error("没有绑定换装方法");
        return true;
    }
    if (gameObject()->getComponentInParent<Character>(true))
        AudioManager::Instance()->PlaySound(SoundType::ChangeClothes, false);
    // The handler is the owner's code and could destroy this slot, so the handle is tested before
    // the object's name is read again.
    eng::Handle<SetClothes> self(this);
    changeClothes(name);
    if (self) eng::Log::info("SetClothes '" + gameObject()->name() + "': dressed in '" + name + "'");
    return true;
}

}  // namespace tt
