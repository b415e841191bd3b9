/*
 * Builds a tree of bone objects with sprite slots from armature data and poses it from a list of
 * running animation states. The play, fade and goto calls all end in play(config), which adds a
 * state and retires others; each update then moves the states on in advanceTime, and applyPose
 * blends them onto the bones and slots. The states point into the data, so replacing the data
 * clears them first. Handlers for finished loops and animations run last, once the states and the
 * pose are settled.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

ComponentRegistration<Armature> registration("Armature");

template <class V>
V lerpValue(const V& a, const V& b, float f) {
    return a + (b - a) * f;
}

// Linear between the keys around `time`; before the first and after the last key, the end key.
template <class V>
V sample(const std::vector<ArmatureKey<V>>& keys, float time, V fallback) {
    // No keys at all gives the fallback. Keys must be sorted by time. Past the two end checks the
    // time lies strictly inside the range, so upper_bound finds neither the first key nor the end
    // and next - 1 is valid. With keys 10 at 0 s and 20 at 2 s, time 0.5 gives 10 + 10 * 0.25 =
    // 12.5.
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return span > 0 ? lerpValue(prev->value, next->value, (time - prev->time) / span) : next->value;
}

// Display indices step: the last key at or before `time`.
int sampleStep(const std::vector<ArmatureKey<int>>& keys, float time, int fallback) {
    // Before the first key its value already holds; the fallback counts just for an empty list.
    int value = keys.empty() ? fallback : keys.front().value;
    for (const auto& k : keys) {
        if (k.time > time) break;
        value = k.value;
    }
    return value;
}

}  // namespace

void Armature::reflect(FieldTable<Armature>& t) {
    t.field("data", &Armature::data_)
        .field("animation", &Armature::animation_)
        .field("sortingOrder", &Armature::sortingOrder_)
        .field("timeScale", &Armature::timeScale_);
}

Armature* Armature::findIn(GameObject* object) {
    return object ? object->getComponentInChildren<Armature>(true) : nullptr;
}

// The states hold pointers to animations of the old data, so they go before it is released. Before
// awake the data is merely stored, and awake builds from it.
void Armature::setData(std::shared_ptr<ArmatureData> data) {
    states_.clear();
    data_ = std::move(data);
    if (awoken()) build();
}

void Armature::awake() {
    build();
}

void Armature::start() {
    // An animation started between awake and start wins over the configured one.
    if (!animation_.empty() && states_.empty()) play(animation_);
}

void Armature::update() {
    advanceTime(Engine::current().time().deltaTime());
}

// Deferred: the object itself may be going, with the bone objects as its children.
void Armature::onDestroy() {
    clearBuilt(false);
}

void Armature::clearBuilt(bool now) {
    for (auto& b : bones_) {
        GameObject* o = b.get();
        // Destroying a root bone takes its child bones and slots with it, so bones below other
        // bones are skipped. A bone that was moved to another parent outside the armature is left
        // alone too.
        if (!o || o->parent() != gameObject()) continue;
        if (now)
            eng::destroyImmediate(o);
        else
            eng::destroy(o);
    }
    bones_.clear();
    slots_.clear();
    built_ = false;
}

void Armature::build() {
    // The old bones go at once, not deferred, so the new ones never stand beside old ones of the
    // same name.
    clearBuilt(true);
    if (!data_) return;
    Transform* root = transform();
    for (const BoneData& bone : data_->bones()) {
        // A parent must come before its children in the data, because its object is looked up
        // among the bones already made. A negative parent index hangs the bone on the armature's
        // own object.
        Transform* parent =
            bone.parent >= 0 ? bones_[static_cast<std::size_t>(bone.parent)]->transform() : root;
        GameObject* o = createObject(bone.name, parent);
        o->setLayer(gameObject()->layer());
        bones_.emplace_back(o);
    }
    int order = 0;
    for (const SlotData& slot : data_->slots()) {
        SlotView view;
        GameObject* o = createObject(slot.name, bones_[static_cast<std::size_t>(slot.bone)]->transform());
        o->setLayer(gameObject()->layer());
        auto* renderer = o->addComponent<SpriteRenderer>();
        // Slots take consecutive orders in data order: with a base of 10, three slots get 10, 11
        // and 12. Another renderer whose order falls within that range can end up between the
        // slots.
        renderer->setSortingOrder(sortingOrder_ + order++);
        renderer->setColor(slot.color);
        for (const std::string& path : slot.displays) {
            auto sprite = Resources::load<Sprite>(path);
            if (!sprite)
                Log::warning("armature: sprite '" + path + "' of slot '" + slot.name + "' was not found");
            // A missing sprite is still stored, as null, so that the later display indices keep
            // pointing at their own pictures.
            view.sprites.push_back(std::move(sprite));
        }
        view.object = o;
        view.renderer = renderer;
        slots_.push_back(std::move(view));
        showDisplay(static_cast<int>(slots_.size()) - 1, slot.displayIndex);
    }
    // Must be set before applyPose, which does nothing on an armature that is not built.
    built_ = true;
    applyPose();
}

const AnimationData* Armature::findOrLog(const std::string& name) const {
    const AnimationData* anim = data_ ? data_->findAnimation(name) : nullptr;
    if (!anim)
        Log::warning("armature '" + (gameObject() ? gameObject()->name() : std::string{}) +
                     "' has no animation '" + name + "'");
    return anim;
}

// An unknown name returns false before any state is touched, so the current animation carries on.
bool Armature::play(const AnimationConfig& config) {
    const AnimationData* anim = findOrLog(config.name);
    if (!anim) return false;
    AnimationState state;
    state.animation = anim;
    state.name = config.name;
    // Negative takes the count stored with the animation; 0 repeats endlessly.
    state.playTimes = config.playTimes < 0 ? anim->playTimes : config.playTimes;
    state.timeScale = config.timeScale;
    // A position that is not finite starts at 0, others are held within the animation, so callers
    // may pass computed positions unchecked.
    state.time = std::clamp(std::isfinite(config.position) ? config.position : 0.0f, 0.0f, anim->duration);
    state.layer = config.layer;
    state.group = config.group;
    state.fadeTime = std::max(config.fadeInTime, 0.0f);
    state.fadeProgress = state.fadeTime > 0 ? 0.0f : 1.0f;

    for (auto& other : states_) {
        bool affected = false;
        switch (config.fadeOutMode) {
            case FadeOutMode::None:
                break;
            case FadeOutMode::SameLayerAndGroup:
                affected = other.layer == state.layer && other.group == state.group;
                break;
            case FadeOutMode::SameLayer:
                affected = other.layer == state.layer;
                break;
            case FadeOutMode::All:
                affected = true;
                break;
        }
        // A state already fading out keeps its own fade rather than starting again.
        if (!affected || other.fadingOut) continue;
        // The weight of a fading state is 1 - fadeProgress, so starting at 1 - w avoids a jump: a
        // state at weight 0.6 starts at progress 0.4 and is gone after 0.6 of the fade time. Mode
        // All, or a new state without a fade, drops the others at once.
        if (state.fadeTime > 0 && config.fadeOutMode != FadeOutMode::All) {
            // Fades out from its current weight over the new state's fade time.
            const float w = other.weight();
            other.fadingOut = true;
            other.fadeTime = state.fadeTime;
            other.fadeProgress = 1.0f - w;
        } else {
            other.fadingOut = true;
            other.fadeTime = 0;
            other.fadeProgress = 1;
        }
    }
    std::erase_if(states_, [](const AnimationState& s) { return s.fadingOut && s.fadeProgress >= 1; });
    // A state of the same name in the same layer is replaced.
    std::erase_if(states_,
                  [&](const AnimationState& s) { return s.name == state.name && s.layer == state.layer; });
    states_.push_back(std::move(state));
    lastAnimationName_ = config.name;
    // Shows the new state without waiting for the next update. A fading-in state has weight 0 here
    // and does not move the bones yet, but the slots it keys switch immediately.
    applyPose();
    return true;
}

bool Armature::play(const std::string& name, int playTimes) {
    AnimationConfig c;
    c.name = name;
    c.playTimes = playTimes;
    return play(c);
}

bool Armature::fadeIn(const std::string& name, float fadeTime, int playTimes, int layer,
                      const std::string& group, FadeOutMode mode) {
    AnimationConfig c;
    c.name = name;
    c.playTimes = playTimes;
    c.fadeInTime = fadeTime;
    c.layer = layer;
    c.group = group;
    c.fadeOutMode = mode;
    return play(c);
}

bool Armature::gotoAndPlayByTime(const std::string& name, float seconds, int playTimes) {
    AnimationConfig c;
    c.name = name;
    c.playTimes = playTimes;
    c.position = seconds;
    return play(c);
}

bool Armature::gotoAndPlayByProgress(const std::string& name, float progress, int playTimes) {
    return gotoAndPlayByTime(name, duration(name) * std::clamp(progress, 0.0f, 1.0f), playTimes);
}

bool Armature::gotoAndPlayByFrame(const std::string& name, int frame, int playTimes) {
    // Frame 12 at 24 frames per second is 0.5 s. Without data the time is irrelevant, as play
    // fails on the lookup.
    return gotoAndPlayByTime(name, data_ ? static_cast<float>(frame) / data_->frameRate() : 0.0f, playTimes);
}

bool Armature::gotoAndStopByTime(const std::string& name, float seconds) {
    if (!gotoAndPlayByTime(name, seconds)) return false;
    // A successful play appends its state last, so back() is the one just started. It stays in the
    // list and holds its pose, while isPlaying no longer counts it.
    states_.back().playing = false;
    return true;
}

bool Armature::gotoAndStopByProgress(const std::string& name, float progress) {
    return gotoAndStopByTime(name, duration(name) * std::clamp(progress, 0.0f, 1.0f));
}

bool Armature::gotoAndStopByFrame(const std::string& name, int frame) {
    return gotoAndStopByTime(name, data_ ? static_cast<float>(frame) / data_->frameRate() : 0.0f);
}

bool Armature::playBackward(const std::string& name, float progress, int playTimes) {
    AnimationConfig c;
    c.name = name;
    c.playTimes = playTimes;
    c.timeScale = -1;
    // The position counts from the animation's beginning, so progress 1 starts at the end and runs
    // the whole length back to 0.
    c.position = duration(name) * std::clamp(std::isfinite(progress) ? progress : 0.0f, 0.0f, 1.0f);
    return play(c);
}

void Armature::stop() {
    // Freezes the states without removing them: the pose stays as it is, and running fades still
    // go on.
    for (auto& s : states_) s.playing = false;
}

bool Armature::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& s) { return s.playing && !s.completed && !s.fadingOut; });
}

bool Armature::hasAnimation(const std::string& name) const {
    return data_ && data_->findAnimation(name);
}

float Armature::duration(const std::string& name) const {
    const AnimationData* a = data_ ? data_->findAnimation(name) : nullptr;
    // An unknown name has length 0, which makes the progress-based calls ask for position 0.
    return a ? a->duration : 0.0f;
}

std::vector<std::string> Armature::animationNames() const {
    std::vector<std::string> out;
    if (data_)
        for (const auto& a : data_->animations()) out.push_back(a.name);
    return out;
}

void Armature::advanceTime(float seconds) {
    if (!data_) return;
    const float dt = seconds * timeScale_;
    struct Raised {
        bool complete;
        std::string name;
    };
    // Events are collected with copies of the names and raised after the loop, because a handler
    // that calls play changes states_ while it would still be walked.
    std::vector<Raised> raised;
    for (auto& s : states_) {
        // Fades run before the playing check, so stopped and completed states fade as well. The
        // absolute step keeps a fade going forward when the time scale is negative.
        if (s.fadeProgress < 1)
            s.fadeProgress =
                s.fadeTime > 0 ? std::min(1.0f, s.fadeProgress + std::abs(dt) / s.fadeTime) : 1.0f;
        if (!s.playing || s.completed) continue;
        const float step = dt * s.timeScale;
        const float length = s.animation->duration;
        const bool report = !s.fadingOut;
        // Without this a zero step would fall into the backward branch below, and a state resting
        // at time 0 would count a finished loop.
        if (step == 0) continue;
        if (length <= 0) {
            // A pose without length: done at once, unless it holds forever.
            if (s.playTimes == 0) continue;
            s.completed = true;
            if (report) raised.push_back({true, s.name});
            continue;
        }
        s.time += step;
        // A small tolerance, so that stepping by fractions that add up to the length ends on it.
        constexpr float kEpsilon = 1e-5f;
        // One long step may finish several loops, each reported. With length 1, time 0.9 and step
        // 0.25 the time reaches 1.15, one loop is raised and 0.15 is kept. The last loop raises
        // both events, loop first, and rests exactly on the end it ran towards.
        while (step > 0 ? s.time >= length - kEpsilon : s.time <= kEpsilon) {
            ++s.loopsDone;
            if (report) raised.push_back({false, s.name});
            if (s.playTimes > 0 && s.loopsDone >= s.playTimes) {
                s.time = step > 0 ? length : 0;
                s.completed = true;
                if (report) raised.push_back({true, s.name});
                break;
            }
            s.time += step > 0 ? -length : length;
        }
    }
    std::erase_if(states_, [](const AnimationState& s) { return s.fadingOut && s.fadeProgress >= 1; });
    applyPose();

    // Handlers may play, stop or destroy the armature.
    Handle<Armature> self(this);
    for (const auto& r : raised) {
        if (!self) return;
        (r.complete ? complete_ : loopComplete_).raise(r.name);
    }
}

void Armature::applyPose() {
    if (!built_ || !data_) return;
    const auto& bones = data_->bones();
    for (std::size_t i = 0; i < bones.size() && i < bones_.size(); ++i) {
        GameObject* o = bones_[i].get();
        if (!o) continue;
        const BoneData& b = bones[i];
        Vector2 offset(0, 0);
        float rotation = 0;
        Vector2 scale(1, 1);
        for (const auto& s : states_) {
            const BoneTimeline* t = s.animation->boneTimeline(static_cast<int>(i));
            const float w = s.weight();
            // The weighted offsets of all states add up and are not normalised: two states at full
            // weight turning a bone by 10 and 20 degrees turn it by 30.
            if (!t || w <= 0) continue;
            offset += sample(t->translate, s.time, Vector2(0, 0)) * w;
            rotation += sample(t->rotate, s.time, 0.0f) * w;
            // Scale blends as its distance from 1, so a state of weight 0 changes nothing: a key
            // of 1.5 at weight 0.5 gives 1.25, which then multiplies the bone's own scale.
            scale += (sample(t->scale, s.time, Vector2(1, 1)) - Vector2(1, 1)) * w;
        }
        Transform* tr = o->transform();
        tr->setLocalPosition(Vector3(b.position + offset, 0));
        tr->setLocalEulerAngles(Vector3(0, 0, b.rotation + rotation));
        tr->setLocalScale(Vector3(b.scale * scale, 1));
    }
    const auto& slots = data_->slots();
    for (std::size_t i = 0; i < slots.size() && i < slots_.size(); ++i) {
        // The newest state that is not fading out and keys this slot decides its display.
        for (auto it = states_.rbegin(); it != states_.rend(); ++it) {
            const SlotTimeline* t = it->animation->slotTimeline(static_cast<int>(i));
            // The search ends at the first match, even if that timeline has no colour keys; older
            // states are not asked for them. A slot that no state keys keeps what it last showed.
            if (!t || it->fadingOut) continue;
            if (!t->display.empty())
                showDisplay(static_cast<int>(i), sampleStep(t->display, it->time, slots_[i].displayIndex));
            if (!t->color.empty())
                if (SpriteRenderer* r = slots_[i].renderer.get())
                    r->setColor(sample(t->color, it->time, slots[i].color));
            break;
        }
    }
}

void Armature::showDisplay(int slot, int index) {
    SlotView& view = slots_[static_cast<std::size_t>(slot)];
    // The index is remembered even when it is out of range, which blanks the slot. The slot number
    // itself is not checked here, so callers must pass a valid one.
    view.displayIndex = index;
    SpriteRenderer* r = view.renderer.get();
    if (!r) return;
    const bool valid = index >= 0 && index < static_cast<int>(view.sprites.size());
    r->setSprite(valid ? view.sprites[static_cast<std::size_t>(index)] : nullptr);
}

bool Armature::setSlotDisplayIndex(const std::string& slot, int index) {
    const int i = data_ ? data_->slotIndex(slot) : -1;
    if (i < 0 || i >= static_cast<int>(slots_.size())) return false;
    // Holds until the next applyPose if a running state has display keys for this slot, since
    // those set the index again.
    showDisplay(i, index);
    return true;
}

int Armature::slotDisplayIndex(const std::string& slot) const {
    const int i = data_ ? data_->slotIndex(slot) : -1;
    return i >= 0 && i < static_cast<int>(slots_.size()) ? slots_[static_cast<std::size_t>(i)].displayIndex
                                                         : -1;
}

SpriteRenderer* Armature::slotRenderer(const std::string& slot) const {
    const int i = data_ ? data_->slotIndex(slot) : -1;
    return i >= 0 && i < static_cast<int>(slots_.size()) ? slots_[static_cast<std::size_t>(i)].renderer.get()
                                                         : nullptr;
}

GameObject* Armature::boneObject(const std::string& bone) const {
    const int i = data_ ? data_->boneIndex(bone) : -1;
    return i >= 0 && i < static_cast<int>(bones_.size()) ? bones_[static_cast<std::size_t>(i)].get()
                                                         : nullptr;
}

}  // namespace eng
