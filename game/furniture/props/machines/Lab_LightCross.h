#pragma once
// The laser switch (a collider button with its own collider): a tap opens the beam — the light
// fades in over 0.5 s, the beam's vessel "FloatVessel" takes goods, and after 1.6 s the beam
// freezes and taps count again; a second tap closes it — the light fades out over 0.5 s, then taps
// count again, the vessel is switched off and every goods it held drops by its own drop rule from
// the laser's position, the last one first. A part that is missing is logged and skipped.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class Vessel;

class Lab_LightCross : public MyCollButton {
public:
    static constexpr float kOpenBusySeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.5f;

    eng::Handle<eng::ParticleSystem> point_Part;
    eng::Handle<eng::ParticleSystem> line_Part;
    eng::Handle<eng::SpriteRenderer> light_SR;
    eng::Handle<Vessel> vessel_Float;
    eng::Tween tween;
    bool isOpened = false;

    // Replaces the button's start-up: the object carries its own collider.
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void Toggle();

    static void reflect(eng::FieldTable<Lab_LightCross>& t) { reflectCollButton(t); }

private:
    void Open();
    void Close();
    // The end of the opening's busy time: taps count again and the beam freezes.
    void OpenSettled();
    // Every goods in the beam, the last child first, out and dropped from the laser's x-y.
    void DropAll();
    eng::Task OpenDelay();

    eng::TaskHandle delay_;
    bool delayPending_ = false;
    eng::Subscription click_;
};

}  // namespace tt
