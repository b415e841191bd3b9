/*
 * Steps through a list of picture objects on each button click, keeping one index as its state.
 * Switch does the whole job: flatten the frame, hide the pictures, advance the index, show one and
 * start the opening tween.
 */
#include "game/furniture/props/tap/Floor_SwitchImg.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_SwitchImg> registration("Floor_SwitchImg");
}  // namespace

void Floor_SwitchImg::start() {
    if (MyCollButton* button = btn.get())
        subscriptions_ += button->OnMouseClick.subscribe([this] { Switch(); });
    else
        eng::Log::warning("Floor_SwitchImg '" + gameObject()->path() + "': no button");
}

void Floor_SwitchImg::onDestroy() {
    floatTfScaleTween.kill();
}

void Floor_SwitchImg::Switch() {
    if (imgObjs.empty()) {
        eng::Log::warning("Floor_SwitchImg '" + gameObject()->path() + "': no pictures in imgObjs");
        return;
    }
    // A quick second click can arrive while the frame is still opening; killing the old tween
    // first keeps it from writing over the flat scale set next.
    floatTfScaleTween.kill();
    eng::Transform* frame = floatTf.get();
    if (frame) frame->setLocalScale({1.0f, 0.0f, 1.0f});
    for (const eng::Handle<eng::GameObject>& img : imgObjs)
        if (eng::GameObject* o = img.get()) o->setActive(false);
    const int count = static_cast<int>(imgObjs.size());
    // Wraps past the end and also repairs a negative index from scene data: with 3 pictures, 2
    // goes to 0, and -5 goes to 0 as well.
    nowIndex = nowIndex + 1 >= count || nowIndex + 1 < 0 ? 0 : nowIndex + 1;
    if (eng::GameObject* shown = imgObjs[static_cast<std::size_t>(nowIndex)].get()) shown->setActive(true);
    if (frame) floatTfScaleTween = eng::Tweens::scaleY(frame, 1.0f, kOpenSeconds);
}

}  // namespace tt
