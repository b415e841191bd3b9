/*
 * Plays one clip at a time on an AudioSource found or added on demand, and decides when the item
 * counts as free again. Both PlaySound forms go through begin(), which cancels the tracked tasks
 * and raises play_; the sound then starts at once or from delayedStart(), and with autoKill
 * endWatch() frees the item when the sound ends. Each task carries the play number it was started
 * for and leaves the item alone once play_ has moved on.
 */
#include "game/framework/audio/AudioSourceItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace tt {
namespace {
eng::ComponentRegistration<AudioSourceItem> registration("AudioSourceItem");
}

void AudioSourceItem::reflect(eng::FieldTable<AudioSourceItem>& t) {
    t.field("OnComplete", &AudioSourceItem::OnComplete);
}

eng::AudioSource* AudioSourceItem::source() {
    if (eng::AudioSource* kept = audioSource.get()) return kept;
    eng::AudioSource* found = gameObject()->getComponent<eng::AudioSource>();
    if (!found) {
        found = gameObject()->addComponent<eng::AudioSource>();
        found->setPlayOnAwake(false);
    }
    audioSource = found;
    return found;
}

void AudioSourceItem::cancelTasks() {
    stopTask(startSoundCoro);
    stopTask(stopSoundsCoro);
    startSoundCoro = {};
    stopSoundsCoro = {};
}

std::uint64_t AudioSourceItem::begin(const std::shared_ptr<eng::AudioClip>& clip, float volume, bool loop) {
    eng::AudioSource* s = source();
    // A new play replaces whatever this item was doing, a pending free included.
    cancelTasks();
    ++play_;
    // A null clip still replaces the earlier play and raises the number, but leaves the item free;
    // PlaySound then returns an empty handle and starts nothing.
    busy_ = clip != nullptr;
    s->setClip(clip);
    audioname = clip ? clip->name() : std::string();
    s->setVolume(volume);
    s->setLoop(loop);
    return play_;
}

void AudioSourceItem::startNow(bool autoKill) {
    source()->play();
    if (autoKill) stopSoundsCoro = startTask(endWatch(play_));
}

PlayingSound AudioSourceItem::PlaySound(std::shared_ptr<eng::AudioClip> clip, float volume, bool autoKill,
                                        bool loop) {
    const std::uint64_t play = begin(clip, volume, loop);
    if (!clip) return {};
    startNow(autoKill);
    return PlayingSound(this, play);
}

PlayingSound AudioSourceItem::PlaySound(std::shared_ptr<eng::AudioClip> clip, float volume, double delay,
                                        bool autoKill, bool loop) {
    const std::uint64_t play = begin(clip, volume, loop);
    if (!clip) return {};
    startSoundCoro = startTask(delayedStart(play, delay, autoKill));
    return PlayingSound(this, play);
}

void AudioSourceItem::StopImmediately() {
    cancelTasks();
    if (eng::AudioSource* s = audioSource.get()) s->setClip(nullptr);
    OnComplete.removeAllListeners();
    if (busy_) startTask(freeLater(play_));
}

void AudioSourceItem::MarkUnused() {
    busy_ = false;
    audioname.clear();
}

eng::Task AudioSourceItem::delayedStart(std::uint64_t play, double delay, bool autoKill) {
    co_await eng::waitForSeconds(delay);
    if (play_ == play) startNow(autoKill);
}

eng::Task AudioSourceItem::endWatch(std::uint64_t play) {
    eng::Handle<AudioSourceItem> self(this);
    co_await eng::waitWhile([self] {
        // A destroyed item or source reads as not playing, so the wait ends instead of holding on
        // to something that is gone.
        const eng::AudioSource* s = self ? self->audioSource.get() : nullptr;
        return s && s->isPlaying();
    });
    AudioSourceItem* item = self.get();
    if (!item || item->play_ != play) co_return;
    // Cleared before the listeners run, so that a PlaySound or StopImmediately called from one of
    // them does not stop the very task that is raising the event.
    item->stopSoundsCoro = {};
    item->OnComplete.invoke();
    item = self.get();  // a listener may have destroyed the item or started a new play on it
    if (!item || item->play_ != play) co_return;
    item->OnComplete.removeAllListeners();
    if (eng::AudioSource* s = item->audioSource.get()) s->setClip(nullptr);
    item->MarkUnused();
}

eng::Task AudioSourceItem::freeLater(std::uint64_t play) {
    co_await eng::waitForSeconds(kReuseDelaySeconds);
    // cancelTasks() does not track this task, so the number is what protects a later play: if play
    // 4 is stopped and play 5 begins within the second, 5 differs from 4 and the item stays busy.
    if (play_ == play) MarkUnused();
}

}  // namespace tt
