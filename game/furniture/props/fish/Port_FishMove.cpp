/*
 * Keeps one swim task running while the component is enabled and feeds SwimLoop from its own
 * fields. The range supplies points that are already local, so they pass through without
 * conversion. Speed and target are asked for again on each pass of the loop.
 */
#include "game/furniture/props/fish/Port_FishMove.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/furniture/props/fish/SwimLoop.h"

namespace tt {

namespace {
eng::ComponentRegistration<Port_FishMove> registration("Port_FishMove");
constexpr float kFallbackSpeed = 2.0f;
}  // namespace

void Port_FishMove::onEnable() {
    // A renderer assigned in the data is kept; otherwise the one on the same object is looked up.
    if (!SR) SR = gameObject()->getComponent<eng::SpriteRenderer>();
    // Disabling only the component leaves its tasks alive; a second swim must never join the first.
    if (swim_) stopTask(swim_);
    swim_ = startTask(Swimming());
}

void Port_FishMove::onDisable() {
    if (swim_) stopTask(swim_);
    swim_ = {};
    idleTween.kill();
}

float Port_FishMove::Speed() {
    // The result is a divisor in SwimLoop, so zero, negative, NaN and infinite speeds are replaced
    // by the fallback, with one warning per fish.
    if (swimSpeed > 0 && std::isfinite(swimSpeed)) return swimSpeed;
    if (!warnedSpeed_)
        eng::Log::warning("Port_FishMove '" + gameObject()->path() + "': swimSpeed " +
                          std::to_string(swimSpeed) + " is not a speed; swimming at 2");
    warnedSpeed_ = true;
    return kFallbackSpeed;
}

eng::Task Port_FishMove::Swimming() {
    SwimLoop::Hooks hooks;
    hooks.nextTarget = [this]() -> std::optional<eng::Vector3> {
        return fishMoveRange ? fishMoveRange->GetNextPoint() : std::nullopt;
    };
    // Size 1 is written on each turn, so any other scale set on the fish is lost at its next
    // target.
    hooks.face = [this](bool isRight) { transform()->setLocalScale({isRight ? 1.0f : -1.0f, 1.0f, 1.0f}); };
    hooks.speed = [this] { return Speed(); };
    // Copied once as the swim starts: a later change of idleMoveY shows only after the fish is
    // enabled again.
    hooks.bobHeight = idleMoveY;
    if (!fishMoveRange)
        hooks.startWarning = "Port_FishMove '" + gameObject()->path() + "': no swim range; it bobs in place";
    return SwimLoop::Run(*this, std::move(hooks), moveTween, idleTween);
}

}  // namespace tt
