/*
 * Plays a reveal on each enable: the guang child grows while it spins, and showObj follows after a
 * short delay. The first enable runs init, which zeroes both scales and builds one paused
 * rotation; later enables restart that same rotation and disables rewind it, while the scale
 * tweens are made anew each time.
 */
#include "game/framework/shell/ShowSpecial.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
eng::ComponentRegistration<ShowSpecial> registration("ShowSpecial");
}

void ShowSpecial::reflect(eng::FieldTable<ShowSpecial>& t) {
    t.field("showObj", &ShowSpecial::showObj);
}

void ShowSpecial::init() {
    if (isInit) return;
    isInit = true;
    guang_Tf = transform()->find("guang");
    if (!guang_Tf) {
        eng::Log::error("ShowSpecial: '" + gameObject()->path() + "' has no 'guang' child");
    } else {
        guang_Tf->setLocalScale({0, 0, 0});
        // Each loop adds 90 degrees in one second, so linear easing gives a steady turn of four
        // seconds per revolution. Auto-kill is off because the tween is reused across enables.
        rotateTween = eng::Tweens::rotate(guang_Tf.get(), {0, 0, 90}, 1.0f, eng::RotateMode::Add)
                          .setEase(eng::Ease::Linear)
                          .setLoops(-1, eng::LoopType::Incremental)
                          .setAutoKill(false)
                          .setPaused(true);
    }
    if (showObj) showObj->transform()->setLocalScale({0, 0, 0});
}

void ShowSpecial::onEnable() {
    init();
    if (guang_Tf) scaleTween = eng::Tweens::scale(guang_Tf.get(), 1.0f, 0.5f);
    rotateTween.restart();
    // The 0.2 s delay plus 0.3 s of growth ends together with the 0.5 s growth of the glow.
    if (showObj) eng::Tweens::scale(showObj->transform(), 1.0f, 0.3f).setDelay(0.2f);
}

void ShowSpecial::onDisable() {
    scaleTween.kill();
    rotateTween.rewind();
    if (guang_Tf) guang_Tf->setLocalScale({0, 0, 0});
    if (showObj) showObj->transform()->setLocalScale({0, 0, 0});
}

}  // namespace tt
