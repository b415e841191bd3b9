/*
 * Plays "dj" on a tap and loops "hd" after it.
 */
#include "game/furniture/props/tap/Floor_HuaKuang.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_HuaKuang> registration("Floor_HuaKuang");
}  // namespace

void Floor_HuaKuang::OnTap() {
    canClick = false;
    PlayBusy("dj", 1);
}

void Floor_HuaKuang::OnAnimComplete(const std::string& name) {
    // Only the tap's own action may free the button; other completions are ignored.
    if (name != "dj") return;
    canClick = true;
    if (eng::Armature* armature = UAC.get()) armature->play("hd", -1);
}

}  // namespace tt
