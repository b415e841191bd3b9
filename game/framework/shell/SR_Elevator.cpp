/*
 * Moves the elevator to a stop with one tween and times the sound and the caller's callback around
 * it. A new trip cancels the tween and the pending sound of the one before, then derives both
 * delays from the distance left after the start position has been pulled in.
 */
#include "game/framework/shell/SR_Elevator.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/SoundType.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {

namespace {
eng::ComponentRegistration<SR_Elevator> registration("SR_Elevator");

void playElevatorSound() {
    AudioManager::Instance()->PlaySound(SoundType::elevator, false);
}
}  // namespace

void SR_Elevator::reflect(eng::FieldTable<SR_Elevator>& t) {
    t.field("floorLevelText", &SR_Elevator::floorLevelText);
}

void SR_Elevator::SetFloorLevel(int floorLevel) {
    if (eng::TextMesh* text = floorLevelText.get()) text->setText(std::to_string(floorLevel));
}

void SR_Elevator::ElevatorMove(eng::Transform* targetPoint, CallBack<> onMoveComplate) {
    if (!targetPoint) {
        // The callback is not called in this case.
        eng::Log::error("SR_Elevator: a trip without a stop point; the elevator stays");
        return;
    }
    SceneProperty* scene = SceneProperty::Instance();
    eng::Camera* cam = scene->MainCam();
    // Without a camera the visible band is centred on y 0.
    const float camY = cam ? cam->transform()->position().y : 0.0f;
    const float h = scene->HalfScreenHeight_World();
    const float endY = targetPoint->position().y;

    eng::Transform* self = transform();
    eng::Vector3 at = self->position();
    // With the camera at 0 and h = 5 the start is held within -10.5 and 5.3. A car at -20 jumps to
    // -10.5, and a stop at 2 is then 12.5 units or 2.5 s away, with the sound after 1.3 s.
    if (at.y < camY - h - kBelowScreen)
        at.y = camY - h - kBelowScreen;
    else if (at.y > camY + h + kAboveScreen)
        at.y = camY + h + kAboveScreen;
    self->setPosition(at);

    moveYTween.kill();
    stopTask(soundTask_);
    const float duration = std::fabs(at.y - endY) / kSpeed;
    moveYTween = eng::Tweens::moveY(self, endY, duration).onComplete([onMoveComplate] {
        if (onMoveComplate)
            CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(onMoveComplate, kArrivalDelay));
    });
    const double soundDelay = duration - kSoundBeforeArrival;
    // Trips of 6 units or less take no longer than the sound's lead, so it plays at once.
    if (soundDelay <= 0)
        playElevatorSound();
    else
        soundTask_ = startTask(DelayToInvoke::DelayToInvokeDo(playElevatorSound, soundDelay));
}

}  // namespace tt
