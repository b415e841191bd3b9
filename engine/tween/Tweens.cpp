/*
 * Builds tweens from transforms and getter/setter pairs, then runs them from one shared list. A
 * factory wraps its accessors in a core and passes it to add(), which binds target and owner,
 * counts the tween for that owner and returns a handle. Once per frame update() advances the list,
 * then drops killed tweens and lowers the same owner counts. The controls pick tweens through
 * forEach(), while destroyed objects are matched by owner id. Killing only marks a core: it stays
 * in the list until the next update(), so code walking the list must expect killed entries.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace eng {
namespace {

// Common path of the value factories. T is named explicitly by the caller, which lets lambdas of
// any type convert to the getter and setter that ValueTween<T> stores. The end value goes in
// unresolved: the start is read later, when the core captures its values.
template <class T, class Get, class Set>
Tween makeValue(Get get, Set set, T to, float duration, const Object* target, const GameObject* owner) {
    auto core = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
    return Tweens::get().add(std::move(core), target, owner);
}

// One axis of a vector read and written through a transform accessor pair.
template <class Get, class Set>
Tween makeAxis(Transform* t, int axis, float to, float duration, Get get, Set set) {
    // A null transform gives an empty handle and registers nothing, as in the other transform
    // factories.
    if (!t) return {};
    // The getter supplies one component, so the tween itself is a plain float and blends linearly.
    return makeValue<float>([t, axis, get] { return (t->*get)()[axis]; },
                            [t, axis, get, set](const float& v) {
                                // The whole vector is read again on each write, so the other two
                                // axes keep whatever was last set. This lets moveX and moveY run
                                // together on one transform: with y moved to 7 elsewhere, the x
                                // tween writes (x, 7, z).
                                Vector3 p = (t->*get)();
                                p[axis] = v;
                                (t->*set)(p);
                            },
                            to, duration, t, t->gameObject());
}

// The mode decides the value type. Shortest tweens a quaternion, which blends along an arc; the
// other two tween Euler angles as a Vector3, component by component, so turns beyond half a circle
// survive.
Tween makeRotation(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local) {
    if (!t) return {};
    if (mode == RotateMode::Shortest) {
        // The lambdas outlive this call, so t and local are captured by value; a reference to
        // either parameter would dangle by the first frame.
        auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
        auto set = [t, local](const Quaternion& q) { local ? t->setLocalRotation(q) : t->setRotation(q); };
        // The Euler angles become an orientation here, so full turns are lost: 360 on one axis
        // ends where 0 does.
        return makeValue<Quaternion>(get, set, quaternionFromEuler(euler), duration, t, t->gameObject());
    }
    auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
    auto set = [t, local](const Vector3& e) { local ? t->setLocalEulerAngles(e) : t->setEulerAngles(e); };
    Tween tween = makeValue<Vector3>(get, set, euler, duration, t, t->gameObject());
    // Relative makes the given angles an offset from the captured start: with z at 30 and 90
    // given, the tween ends at 120.
    if (mode == RotateMode::Add) tween.setRelative(true);
    return tween;
}

}  // namespace

Tweens::Tweens(Engine& engine) : engine_(engine) {
    engine.addStageHook(FrameStage::Tweens, [this] { update(); });
    // The listener holds only a weak reference to the flag. When the manager goes, alive_ goes
    // with it, lock() yields null and the captured this is not touched.
    std::weak_ptr<bool> alive = alive_;
    engine.addDestroyListener([this, alive](GameObject& object) {
        if (alive.lock()) onObjectDestroyed(object);
    });
}

Tweens::~Tweens() = default;

// Finds the object whose destruction should end the tween: a game object is its own owner, a
// component belongs to its game object. Null or another kind of Object gives no owner, and the
// tween is then left out of ownerCounts_.
const GameObject* Tweens::ownerOf(const Object* target) {
    if (!target) return nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(target)) return go;
    if (auto* c = dynamic_cast<const Component*>(target)) return c->gameObject();
    return nullptr;
}

// The core must not be null, as it is used at once. An explicit owner wins; otherwise it is
// derived from the target.
Tween Tweens::add(std::shared_ptr<TweenCore> core, const Object* target, const GameObject* owner) {
    if (!owner) owner = ownerOf(target);
    core->bindTarget(target, owner);
    // Each increment is paired with one decrement in update() when the killed tween is dropped.
    // Any other way of removing a tween from tweens_ must lower the count too.
    if (owner) ++ownerCounts_[owner->id()];
    // The handle is made before the core is moved into the list, since the pointer is empty
    // afterwards.
    Tween handle(core);
    tweens_.push_back(std::move(core));
    return handle;
}

void Tweens::update() {
    // Both steps are read once, so every tween in this pass uses the same pair even if a callback
    // changes the time scale.
    const float scaled = engine_.time().deltaTime();
    const float unscaled = engine_.time().unscaledDeltaTime();
    // Tweens made during this pass (in callbacks) start with the next frame.
    const std::size_t count = tweens_.size();
    // Indexing is deliberate: a callback that adds a tween may reallocate the vector and
    // invalidate iterators. Nothing is erased during this loop, so indices below count stay valid.
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = tweens_[i].get();  // the vector may grow in callbacks; the core stays put
        t->advance(t->ignoresTimeScale() ? unscaled : scaled);
    }
    // A partition rather than remove_if, because the killed entries must stay intact for the loop
    // below to read their owner ids. The stable form keeps the survivors in the order they were
    // added, which is also the order they advance in.
    auto dead =
        std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed(); });
    for (auto it = dead; it != tweens_.end(); ++it) {
        const ObjectId owner = (*it)->ownerId();
        if (owner.isNone()) continue;
        auto found = ownerCounts_.find(owner);
        // The last tween of an owner removes its entry. With two tweens on one object the count
        // goes 2, 1, 0 and the key is erased, which keeps the early exit and look-up in
        // onObjectDestroyed() cheap.
        if (found != ownerCounts_.end() && --found->second <= 0) ownerCounts_.erase(found);
    }
    // Erasing comes last, as it releases the list's references to the cores.
    tweens_.erase(dead, tweens_.end());
}

// Without owned tweens there is nothing to search for, so destroying objects costs almost nothing.
void Tweens::onObjectDestroyed(GameObject& object) {
    if (ownerCounts_.empty()) return;
    // The engine reports only the top of a destroyed subtree; its descendants go with it.
    object.visit(true, [this](const GameObject& o) {
        // The count is checked first so that the full list is scanned only for objects that own
        // tweens. Tweens are marked, not erased, because this can run from a callback while
        // update() is looping; the counts are lowered later, when update() drops them.
        if (ownerCounts_.count(o.id()))
            for (auto& t : tweens_)
                if (t->ownerId() == o.id()) t->killSilently();
        return true;
    });
}

// Shared by the controls below. The filter runs over the live list, the action over the copy.
template <class Pred, class Action>
int Tweens::forEach(Pred&& pred, Action&& action) {
    // A snapshot: actions run callbacks, which may add or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> hits;
    // Holding shared pointers keeps each matched core alive even if an earlier action causes it to
    // be dropped from the list.
    for (auto& t : tweens_)
        if (t->isActive() && pred(*t)) hits.push_back(t);
    for (auto& t : hits) action(*t);
    // Counts the tweens matched at the start, including one that an earlier action in the same
    // call has since killed.
    return static_cast<int>(hits.size());
}

// ---- factories ----

Tween Tweens::move(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    return makeValue<Vector3>([t] { return t->position(); }, [t](const Vector3& p) { t->setPosition(p); }, to,
                              duration, t, t->gameObject());
}
Tween Tweens::moveX(Transform* t, float to, float d) {
    return makeAxis(t, 0, to, d, &Transform::position, &Transform::setPosition);
}
Tween Tweens::moveY(Transform* t, float to, float d) {
    return makeAxis(t, 1, to, d, &Transform::position, &Transform::setPosition);
}
Tween Tweens::moveZ(Transform* t, float to, float d) {
    return makeAxis(t, 2, to, d, &Transform::position, &Transform::setPosition);
}
Tween Tweens::moveLocal(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    // Reads and writes the position relative to the parent, so the tween keeps working in that
    // space while the parent moves.
    return makeValue<Vector3>([t] { return t->localPosition(); },
                              [t](const Vector3& p) { t->setLocalPosition(p); }, to, duration, t,
                              t->gameObject());
}
Tween Tweens::moveLocalX(Transform* t, float to, float d) {
    return makeAxis(t, 0, to, d, &Transform::localPosition, &Transform::setLocalPosition);
}
Tween Tweens::moveLocalY(Transform* t, float to, float d) {
    return makeAxis(t, 1, to, d, &Transform::localPosition, &Transform::setLocalPosition);
}
Tween Tweens::moveLocalZ(Transform* t, float to, float d) {
    return makeAxis(t, 2, to, d, &Transform::localPosition, &Transform::setLocalPosition);
}
// Both rotation factories share makeRotation(); the last argument selects world (false) or local
// (true) accessors.
Tween Tweens::rotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode) {
    return makeRotation(t, toEuler, duration, mode, false);
}
Tween Tweens::rotateLocal(Transform* t, Vector3 toEuler, float duration, RotateMode mode) {
    return makeRotation(t, toEuler, duration, mode, true);
}
Tween Tweens::scale(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    return makeValue<Vector3>([t] { return t->localScale(); }, [t](const Vector3& s) { t->setLocalScale(s); },
                              to, duration, t, t->gameObject());
}
Tween Tweens::scale(Transform* t, float uniform, float duration) {
    // A uniform 2 becomes the end scale (2, 2, 2). Each axis still starts from its own current
    // value, so an uneven scale evens out over the tween.
    return scale(t, Vector3(uniform, uniform, uniform), duration);
}
Tween Tweens::scaleX(Transform* t, float to, float d) {
    return makeAxis(t, 0, to, d, &Transform::localScale, &Transform::setLocalScale);
}
Tween Tweens::scaleY(Transform* t, float to, float d) {
    return makeAxis(t, 1, to, d, &Transform::localScale, &Transform::setLocalScale);
}
Tween Tweens::scaleZ(Transform* t, float to, float d) {
    return makeAxis(t, 2, to, d, &Transform::localScale, &Transform::setLocalScale);
}
Tween Tweens::shakePosition(Transform* t, float duration, ShakeSettings settings) {
    if (!t) return {};
    // A shake is its own kind of core rather than a ValueTween, so it skips makeValue() and
    // registers through add() directly.
    auto core = std::make_shared<ShakeTween>(
        [t] { return t->position(); }, [t](const Vector3& p) { t->setPosition(p); }, duration, settings);
    return get().add(std::move(core), t, t->gameObject());
}

// The core takes over both functions. Without a target ownerOf() gives null, so no object's
// destruction ends the tween and the caller must make sure that whatever the functions reach lives
// long enough.
Tween Tweens::to(std::function<float()> g, std::function<void(float)> s, float to, float d,
                 const Object* target) {
    return makeValue<float>(
        std::move(g), [s = std::move(s)](const float& v) { s(v); }, to, d, target, ownerOf(target));
}
Tween Tweens::to(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 to, float d,
                 const Object* target) {
    return makeValue<Vector2>(
        std::move(g), [s = std::move(s)](const Vector2& v) { s(v); }, to, d, target, ownerOf(target));
}
Tween Tweens::to(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 to, float d,
                 const Object* target) {
    return makeValue<Vector3>(
        std::move(g), [s = std::move(s)](const Vector3& v) { s(v); }, to, d, target, ownerOf(target));
}
Tween Tweens::to(std::function<Color()> g, std::function<void(Color)> s, Color to, float d,
                 const Object* target) {
    return makeValue<Color>(
        std::move(g), [s = std::move(s)](const Color& v) { s(v); }, to, d, target, ownerOf(target));
}
Tween Tweens::fade(std::function<Color()> g, std::function<void(Color)> s, float toAlpha, float d,
                   const Object* target) {
    // Both functions are checked here because an empty std::function throws when called.
    if (!g || !s) return {};
    // Only the alpha moves; the colour channels are read fresh on every write.
    return makeValue<float>([g] { return g().a; },
                            [g, s](const float& a) {
                                Color c = g();
                                c.a = a;
                                s(c);
                            },
                            toAlpha, d, target, ownerOf(target));
}

// ---- controls ----

int Tweens::play(const TweenId& id) {
    // The isNone() test matters: two empty ids compare equal, so without it an empty id would
    // reach every tween that was never given one. The other id controls and isTweening() keep the
    // same rule.
    return get().forEach([&](TweenCore& t) { return !id.isNone() && t.id() == id; },
                         [](TweenCore& t) { t.play(); });
}
int Tweens::pause(const TweenId& id) {
    return get().forEach([&](TweenCore& t) { return !id.isNone() && t.id() == id; },
                         [](TweenCore& t) { t.pause(); });
}
int Tweens::restart(const TweenId& id, bool includeDelay) {
    // Capturing by reference is enough, as forEach() runs the action before it returns.
    return get().forEach([&](TweenCore& t) { return !id.isNone() && t.id() == id; },
                         [&](TweenCore& t) { t.restart(includeDelay); });
}
int Tweens::rewind(const TweenId& id, bool includeDelay) {
    return get().forEach([&](TweenCore& t) { return !id.isNone() && t.id() == id; },
                         [&](TweenCore& t) { t.rewind(includeDelay); });
}
int Tweens::smoothRewind(const TweenId& id) {
    return get().forEach([&](TweenCore& t) { return !id.isNone() && t.id() == id; },
                         [](TweenCore& t) { t.smoothRewind(); });
}
int Tweens::complete(const TweenId& id) {
    return get().forEach([&](TweenCore& t) { return !id.isNone() && t.id() == id; },
                         [](TweenCore& t) { t.complete(); });
}
int Tweens::kill(const TweenId& id, bool complete) {
    return get().forEach([&](TweenCore& t) { return !id.isNone() && t.id() == id; },
                         [&](TweenCore& t) { t.kill(complete); });
}
int Tweens::restartTarget(const Object* target, bool includeDelay) {
    // The target controls leave the decision to matchesTarget(), which works on the target and
    // owner that add() bound to the core.
    return get().forEach([&](TweenCore& t) { return t.matchesTarget(target); },
                         [&](TweenCore& t) { t.restart(includeDelay); });
}
int Tweens::rewindTarget(const Object* target, bool includeDelay) {
    return get().forEach([&](TweenCore& t) { return t.matchesTarget(target); },
                         [&](TweenCore& t) { t.rewind(includeDelay); });
}
int Tweens::completeTarget(const Object* target) {
    return get().forEach([&](TweenCore& t) { return t.matchesTarget(target); },
                         [](TweenCore& t) { t.complete(); });
}
int Tweens::killTarget(const Object* target, bool complete) {
    return get().forEach([&](TweenCore& t) { return t.matchesTarget(target); },
                         [&](TweenCore& t) { t.kill(complete); });
}
int Tweens::killAll(bool complete) {
    // The predicate accepts everything, yet forEach() still skips inactive tweens. Tweens added by
    // callbacks during the call are not in the snapshot and survive.
    return get().forEach([](TweenCore&) { return true; }, [&](TweenCore& t) { t.kill(complete); });
}
bool Tweens::isTweening(const TweenId& id) {
    // Asks isPlaying(), where the controls ask isActive(), and stops at the first match. No
    // snapshot is needed because nothing is changed.
    for (auto& t : get().tweens_)
        if (!id.isNone() && t->isPlaying() && t->id() == id) return true;
    return false;
}
bool Tweens::isTweeningTarget(const Object* target) {
    for (auto& t : get().tweens_)
        if (t->isPlaying() && t->matchesTarget(target)) return true;
    return false;
}

// The list size would be too high between updates, since killed tweens are still in it.
std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->isActive(); }));
}

}  // namespace eng
