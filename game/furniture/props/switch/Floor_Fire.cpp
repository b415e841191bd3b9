/*
 * Toggles a fireplace's look and manages a fire loop held in SwitchLoops, outside any single
 * fireplace. Taps go through ChangeOpenClose, while enabling and disabling reach the same two
 * static helpers, so the sound follows both the state and the object's presence in the scene.
 */
#include "game/furniture/props/switch/Floor_Fire.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/framework/audio/AudioManager.h"
#include "game/furniture/props/switch/SwitchLoops.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_Fire> registration("Floor_Fire");
}

void Floor_Fire::reflect(eng::FieldTable<Floor_Fire>& t) {
    reflectCollButton(t);
    t.field("isOpened", &Floor_Fire::isOpened);
}

void Floor_Fire::start() {
    looks.Find(transform(), "Floor_Fire '" + gameObject()->path() + "'");
    click_ = OnMouseClick.subscribe([this] { ChangeOpenClose(!isOpened); });
}

void Floor_Fire::StartLoop() {
    PlayingSound& fire = SwitchLoops::get().fire;
    // A sound that has ended, or whose handle now carries another name, does not count as the loop
    // and is started anew.
    if (fire.isPlaying() && fire.audioname() == "fire") return;
    fire = AudioManager::Instance()->PlaySound(SoundType::fire, true);
}

void Floor_Fire::StopLoopIfNoneOpen() {
    eng::Engine& engine = eng::Engine::current();
    // The fireplaces' own flags serve as the count: with two open, closing one finds the other and
    // returns, and closing the second reaches the stop below.
    for (Floor_Fire* f : engine.findObjectsOfType<Floor_Fire>())
        if (f->isOpened && f->isActiveAndEnabled()) return;
    PlayingSound& fire = engine.service<SwitchLoops>().fire;
    if (AudioSourceItem* item = fire.item()) item->StopImmediately();
    fire = {};
}

void Floor_Fire::ChangeOpenClose(bool open) {
    // Set before StopLoopIfNoneOpen, which reads this flag too; otherwise the closing fireplace
    // would still count as open and keep the loop going.
    isOpened = open;
    if (open) {
        StartLoop();
    } else {
        AudioManager::Instance()->PlaySound(SoundType::closeFire);
        StopLoopIfNoneOpen();
    }
    looks.Show(open);
}

void Floor_Fire::onEnable() {
    if (isOpened) StartLoop();
}

void Floor_Fire::onDisable() {
    if (eng::Engine::exists()) StopLoopIfNoneOpen();
}

}  // namespace tt
