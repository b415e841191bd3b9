#pragma once
// tween/: motion over time: this manager, the Tween handle (which a frame task can co_await), the
// tween kinds and the declared tween component.
//
// The tween manager: an engine service that owns every running tween and advances them once per
// frame in the tween stage, whatever the active flags of their targets. The static functions
// make tweens on the current engine and address them by id or by target.
//
// Every tween is a "to" tween from the value its target has when it starts (after its delay) to
// the value given; from(), setRelative() and the other options on the returned handle change that.
// A tween that names no ease eases out quadratically. A tween on an object dies without any
// callback when the object (or the component it writes) is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class SpriteRenderer;
class Material;
class Graphic;
class RectTransform;
class TweenCore;

class Tweens final : public EngineService {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;

    static Tweens& get() { return Engine::current().service<Tweens>(); }

    // Transforms: world position, local position, one axis.
    static Tween move(Transform* t, Vector3 to, float duration);
    static Tween moveX(Transform* t, float to, float duration);
    static Tween moveY(Transform* t, float to, float duration);
    static Tween moveZ(Transform* t, float to, float duration);
    static Tween moveLocal(Transform* t, Vector3 to, float duration);
    static Tween moveLocalX(Transform* t, float to, float duration);
    static Tween moveLocalY(Transform* t, float to, float duration);
    static Tween moveLocalZ(Transform* t, float to, float duration);
    // Rotations in Euler degrees (world or local).
    static Tween rotate(Transform* t, Vector3 toEuler, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween rotateLocal(Transform* t, Vector3 toEuler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween scale(Transform* t, Vector3 to, float duration);
    static Tween scale(Transform* t, float uniform, float duration);
    static Tween scaleX(Transform* t, float to, float duration);
    static Tween scaleY(Transform* t, float to, float duration);
    static Tween scaleZ(Transform* t, float to, float duration);
    // Shakes the world position around where it is; ends on it.
    static Tween shakePosition(Transform* t, float duration, ShakeSettings settings = {});

    // Colours and alpha of sprite renderers and of materials' colour/float properties.
    static Tween color(SpriteRenderer* renderer, Color to, float duration);
    static Tween fade(SpriteRenderer* renderer, float toAlpha, float duration);
    static Tween color(const std::shared_ptr<Material>& material, const std::string& property, Color to,
                       float duration);
    static Tween fade(const std::shared_ptr<Material>& material, const std::string& property, float toAlpha,
                      float duration);
    static Tween floatProperty(const std::shared_ptr<Material>& material, const std::string& property,
                               float to, float duration);

    // UI: colour and alpha of images and texts (any Graphic), and the anchored position.
    static Tween color(Graphic* graphic, Color to, float duration);
    static Tween fade(Graphic* graphic, float toAlpha, float duration);
    static Tween anchorPos(RectTransform* rect, Vector2 to, float duration);
    static Tween anchorPosX(RectTransform* rect, float to, float duration);
    static Tween anchorPosY(RectTransform* rect, float to, float duration);

    // Any value through a getter and a setter. With a target the tween dies with it and can be
    // addressed by it; without one it lives until it ends or is killed.
    static Tween to(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    const Object* target = nullptr);
    static Tween to(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                    float duration, const Object* target = nullptr);
    static Tween to(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                    float duration, const Object* target = nullptr);
    static Tween to(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
                    const Object* target = nullptr);
    // The alpha of a colour reached through a getter and setter (UI images, texts).
    static Tween fade(std::function<Color()> get, std::function<void(Color)> set, float toAlpha,
                      float duration, const Object* target = nullptr);

    // Controls by id; each returns how many tweens it reached.
    static int play(const TweenId& id);
    static int pause(const TweenId& id);
    static int restart(const TweenId& id, bool includeDelay = true);
    static int rewind(const TweenId& id, bool includeDelay = true);
    static int smoothRewind(const TweenId& id);
    static int complete(const TweenId& id);
    static int kill(const TweenId& id, bool complete = false);
    // Controls by target: the object, or the component that the tween writes.
    static int restartTarget(const Object* target, bool includeDelay = true);
    static int rewindTarget(const Object* target, bool includeDelay = true);
    static int completeTarget(const Object* target);
    static int killTarget(const Object* target, bool complete = false);
    static int killAll(bool complete = false);
    static bool isTweening(const TweenId& id);
    static bool isTweeningTarget(const Object* target);

    // Live tweens (killed ones are dropped at the end of the tween stage).
    std::size_t activeCount() const;

    // Takes a tween made elsewhere (custom tween kinds) and starts running it.
    Tween add(std::shared_ptr<TweenCore> core, const Object* target, const GameObject* owner);

private:
    void update();
    void onObjectDestroyed(GameObject& object);
    template <class Pred, class Action>
    int forEach(Pred&& pred, Action&& action);
    static const GameObject* ownerOf(const Object* target);

    Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::unordered_map<ObjectId, int> ownerCounts_;  // tweens per owner object, for destroy look-ups
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
