/*
 * Plays "dj" on a tap and loops "hd" once that has completed.
 */
#include "game/furniture/props/tap/Floor_HanXiuCao.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_HanXiuCao> registration("Floor_HanXiuCao");
}  // namespace

void Floor_HanXiuCao::OnTap() {
    // Cleared before PlayBusy, which sets it again if the action cannot start.
    canClick = false;
    PlayBusy("dj", 1, kFadeSeconds);
}

void Floor_HanXiuCao::OnAnimComplete(const std::string& name) {
    if (name != "dj") return;
    canClick = true;
    if (eng::Armature* armature = UAC.get()) armature->play("hd", -1);
}

}  // namespace tt
