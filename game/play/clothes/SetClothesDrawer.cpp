/*
 * Connects a SetClothes slot to ClothesPainter. The handlers are bound in awake, so the
 * ChangeClothes call in start already reaches the painter. BindPainter is static and needs no
 * drawer, which lets other holders bind their slots the same way.
 */
#include "game/play/clothes/SetClothesDrawer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/play/clothes/ClothesPainter.h"

namespace tt {
namespace {
eng::ComponentRegistration<SetClothesDrawer> registration("SetClothesDrawer");
}  // namespace

void SetClothesDrawer::BindPainter(SetClothes& slot) {
    // The handlers are stored on the slot and capture a handle to it, so a call after the slot is
    // gone does nothing.
    const eng::Handle<SetClothes> clothes(&slot);
    slot.undressClothes = [clothes] {
        if (SetClothes* s = clothes.get()) ClothesPainter::Instance()->Clear(*s);
    };
    slot.changeClothes = [clothes](const std::string& name) {
        if (SetClothes* s = clothes.get()) ClothesPainter::Instance()->Draw(*s, name);
    };
}

void SetClothesDrawer::awake() {
    setclothes = gameObject()->getComponent<SetClothes>();
    if (SetClothes* slot = setclothes.get())
        BindPainter(*slot);
    else
        eng::Log::error("SetClothesDrawer '" + gameObject()->name() + "': no SetClothes to draw");
}

void SetClothesDrawer::start() {
    if (SetClothes* slot = setclothes.get()) slot->ChangeClothes(slot->clothesName);
}

}  // namespace tt
