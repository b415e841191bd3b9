/*
 * Cycles a sprite renderer through a list by index. start brings the index into range and shows
 * the first picture, then each click goes through Tap, which moves the index, to Show, which
 * applies the entry. The renderer and the eye object are both optional.
 */
#include "game/furniture/props/tap/SwitchScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt {

namespace {
eng::ComponentRegistration<SwitchScreen> registration("SwitchScreen");
}  // namespace

void SwitchScreen::start() {
    if (eng::GameObject* eye = eye_Obj.get()) eye->setActive(false);
    const int count = static_cast<int>(screenSprs.size());
    if (count == 0) {
        eng::Log::warning("SwitchScreen '" + gameObject()->path() + "': no pictures in screenSprs");
    } else if (nowIndex < 0 || nowIndex >= count) {
        eng::Log::warning("SwitchScreen '" + gameObject()->path() + "': nowIndex " +
                          std::to_string(nowIndex) + " is not one of its " + std::to_string(count) +
                          " pictures; starting at 0");
        // Scene data may hold any number: with 4 pictures, 7 becomes 0, and the first tap then
        // shows picture 1.
        nowIndex = 0;
    }
    if (count > 0)
        if (eng::SpriteRenderer* screen = screen_SR.get())
            screen->setSprite(screenSprs[static_cast<std::size_t>(nowIndex)]);
    subscriptions_ += OnMouseClick.subscribe([this] { Tap(); });
}

void SwitchScreen::Tap() {
    const int count = static_cast<int>(screenSprs.size());
    if (count == 0) {
        eng::Log::warning("SwitchScreen '" + gameObject()->path() + "': no pictures to switch");
        return;
    }
    // After the last picture the index returns to 0, so Show gets a valid one.
    nowIndex = nowIndex + 1 >= count || nowIndex + 1 < 0 ? 0 : nowIndex + 1;
    Show();
}

// Needs a non-empty list and an index in range, which Tap ensures. A null entry is passed on to
// the renderer too, which is what removes the previous picture.
void SwitchScreen::Show() {
    const std::shared_ptr<eng::Sprite>& entry = screenSprs[static_cast<std::size_t>(nowIndex)];
    if (eng::GameObject* eye = eye_Obj.get()) eye->setActive(entry == nullptr);
    if (eng::SpriteRenderer* screen = screen_SR.get()) screen->setSprite(entry);
}

}  // namespace tt
