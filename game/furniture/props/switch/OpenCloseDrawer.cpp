/*
 * Slides a drawer between two local positions and swaps its looks in step with the move. start()
 * finds the parts, hooks the button and places the saved state; taps then run ChangeOpenClose with
 * the opposite state. isOpened changes at the start of a move, not at its end, so a tap in
 * mid-move reverses the direction.
 */
#include "game/furniture/props/switch/OpenCloseDrawer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

namespace {
eng::ComponentRegistration<OpenCloseDrawer> registration("OpenCloseDrawer");
}

void OpenCloseDrawer::reflect(eng::FieldTable<OpenCloseDrawer>& t) {
    t.field("isOpened", &OpenCloseDrawer::isOpened)
        .field("openStateLocalPos", &OpenCloseDrawer::openStateLocalPos)
        .field("closeStateLocalPos", &OpenCloseDrawer::closeStateLocalPos);
}

void OpenCloseDrawer::start() {
    const std::string who = "OpenCloseDrawer '" + gameObject()->path() + "'";
    drawerObj = FindHelper::FindChild(transform(), "Drawer");
    if (!drawerObj) eng::Log::warning(who + ": no child 'Drawer', the looks swap without a move");
    looks.Find(transform(), who);
    if (auto* button = gameObject()->getComponent<MyCollButton>())
        click_ = button->OnMouseClick.subscribe([this] { ChangeOpenClose(!isOpened, false); });
    else
        eng::Log::warning(who + ": no MyCollButton on its object");
    // Runs last because it needs drawerObj and looks to be found already; passing true keeps it
    // silent and without a slide.
    ChangeOpenClose(isOpened, true);
}

void OpenCloseDrawer::ChangeOpenClose(bool open, bool isInit) {
    isOpened = open;
    // Dropping the running move also drops its completion. If a close is tapped again after 0.1 s,
    // its pending swap to the closed look is gone before the opening begins.
    moveTween.kill();
    if (!isInit) AudioManager::Instance()->PlaySound(open ? SoundType::openChouTi : SoundType::closeChouTi);
    eng::Transform* drawer = drawerObj.get();
    // The open look has to be visible while the drawer slides out, so it is shown before the move;
    // a close leaves it up until the completion below.
    if (open) looks.Show(true);
    // The start state is shown as it stands: no slide when the room is first entered.
    if (!drawer || isInit) {
        if (drawer) drawer->setLocalPosition(open ? openStateLocalPos : closeStateLocalPos);
        looks.Show(open);
        return;
    }
    moveTween = eng::Tweens::moveLocal(drawer, open ? openStateLocalPos : closeStateLocalPos, kDuration)
                    .setEase(eng::Ease::OutQuad);
    if (!open) {
        // The completion runs later, so it holds a handle, which tests empty if the component has
        // gone, and checks that the drawer is still meant to be closed.
        eng::Handle<OpenCloseDrawer> self(this);
        moveTween.onComplete([self] {
            if (self && !self->isOpened) self->looks.Show(false);
        });
    }
}

}  // namespace tt
