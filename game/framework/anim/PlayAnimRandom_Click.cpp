/*
 * Turns each click on the object into the next action of an armature. start() finds the armature
 * and subscribes to the collider button, adding one if the object has none. PlayDBAmin() then
 * moves `nowPlayIndex` on through nextIndex(), fades the action in, schedules a sound and raises
 * the event. The index is the one state carried from click to click, and it can also come from
 * scene data, so nextIndex() accepts values outside the list.
 */
#include "game/framework/anim/PlayAnimRandom_Click.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

namespace {
eng::ComponentRegistration<PlayAnimRandom_Click> registration = [] {
    eng::ComponentRegistration<PlayAnimRandom_Click> r("PlayAnimRandom_Click");
    r.method("PlayDBAmin", &PlayAnimRandom_Click::PlayDBAmin);
    return r;
}();
}  // namespace

void PlayAnimRandom_Click::reflect(eng::FieldTable<PlayAnimRandom_Click>& t) {
    t.field("animNames", &PlayAnimRandom_Click::animNames)
        .field("isPlayInOrder", &PlayAnimRandom_Click::isPlayInOrder)
        .field("nowPlayIndex", &PlayAnimRandom_Click::nowPlayIndex)
        .field("soundType", &PlayAnimRandom_Click::soundType)
        .field("delayAudio", &PlayAnimRandom_Click::delayAudio)
        .field("onTargetAnimPlay", &PlayAnimRandom_Click::onTargetAnimPlay);
}

void PlayAnimRandom_Click::start() {
    UAC = eng::Armature::findIn(gameObject());
    if (!UAC)
        eng::Log::error("PlayAnimRandom_Click '" + gameObject()->path() +
                        "': no armature on the object or below");
    auto* button = gameObject()->getComponent<MyCollButton>();
    if (!button) button = gameObject()->addComponent<MyCollButton>();
    subscriptions_ += button->OnMouseClick.subscribe([this] { PlayDBAmin(); });
}

// Needs a non-empty `animNames`, which PlayDBAmin() checks first.
int PlayAnimRandom_Click::nextIndex() const {
    const int count = static_cast<int>(animNames.size());
    if (isPlayInOrder) {
        const int next = nowPlayIndex + 1;
        // With three names the index goes 0, 1, 2, 0. A negative stored index such as -5 also
        // leads to 0.
        return next >= count || next < 0 ? 0 : next;
    }
    // A single name has to repeat; the draw below would have an empty range.
    if (count == 1) return 0;
    // No valid current name to avoid, so all names take part.
    if (nowPlayIndex < 0 || nowPlayIndex >= count) return eng::Random::range(0, count);
    // Uniform over the other names: draw among count - 1 and step over the current one.
    const int pick = eng::Random::range(0, count - 1);
    // With four names and index 1 the draw is 0, 1 or 2, which becomes 0, 2 or 3.
    return pick >= nowPlayIndex ? pick + 1 : pick;
}

void PlayAnimRandom_Click::PlayDBAmin() {
    if (animNames.empty()) {
        eng::Log::warning("PlayAnimRandom_Click '" + gameObject()->path() + "': no actions in animNames");
        return;
    }
    // Moves on even without an armature, and the sound and the event still follow.
    nowPlayIndex = nextIndex();
    if (eng::Armature* armature = UAC.get())
        armature->fadeIn(animNames[static_cast<std::size_t>(nowPlayIndex)], 0.2f, -1);
    if (!soundType.empty()) {
        const SoundType sound =
            soundType[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(soundType.size())))];
        // `none` may stand in the list, which makes some clicks silent.
        if (sound != SoundType::none)
            startTask(DelayToInvoke::DelayToInvokeDo(
                [sound] { AudioManager::Instance()->PlaySound(sound, false); }, delayAudio));
    }
    // Comes last, so nothing here touches the component after a listener may have destroyed it.
    onTargetAnimPlay.invoke();
}

}  // namespace tt
