/*
 * Runs one carry of a make-up tool from touch to release. A touch starts a sampling loop that
 * looks for a head near the tool's tip; two matching looks trigger the make-up, after which the
 * loop itself ends the touch and passes the tool to a hand. The flag isHitAllVessel ties the steps
 * together: a touch sets it, a make-up clears it, and the drop reads it.
 */
#include "game/play/goods/HuaZhuang.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/ICharaMakeUp.h"

namespace tt {
namespace {

eng::ComponentRegistration<HuaZhuang> registration("HuaZhuang");

// Looked up afresh at each use, so callers must handle null; with nothing bound, the error is
// logged again on every look.
ICharaMakeUp* makeUp() {
    ICharaMakeUp* m = Binding<ICharaMakeUp>::Get();
    if (!m) eng::Log::error("HuaZhuang: no character make-up is bound; nobody is made up");
    return m;
}

}  // namespace

void HuaZhuang::start() {
    Toys::start();
    huaZhuangPoint = FindHelper::FindChild(transform(), kTipName);
    if (!huaZhuangPoint)
        eng::Log::error("HuaZhuang '" + gameObject()->name() + "': no \"" + kTipName +
                        "\"; its own place is the tip");
    if (auto* particles = gameObject()->getComponentInChildren<eng::ParticleSystem>(true)) {
        effect = particles->gameObject();
        effect->setActive(false);
    }
    // After the goods handling of the same touches, which subscribed in Goods::start.
    makeUpSubscriptions_ += MyOnTouchDown.subscribe([this] { OnToolDown(); });
    makeUpSubscriptions_ += MyOnTouchUp.subscribe([this] { OnToolUp(); });
}

void HuaZhuang::OnToolDown() {
    isHitAllVessel = true;
    if (effect) effect->setActive(true);
    // A touch that arrives while a loop still runs replaces it, so two loops never sample at once.
    stopTask(kTaskName);
    startTask(kTaskName, HitTou());
    if (dragPlaySound != SoundType::none)
        sourceItem = AudioManager::Instance()->PlaySound(dragPlaySound, true);
}

void HuaZhuang::OnToolUp() {
    if (effect) effect->setActive(false);
    stopTask(kTaskName);
    // Only its own play of the drag sound: the item may have been handed to another sound since.
    if (sourceItem && sourceItem.audioname() == eng::enumName(dragPlaySound).value_or(""))
        AudioManager::Instance()->StopSound(sourceItem);
    // Cleared even when the sound was not stopped, so a later release cannot act on an old play.
    sourceItem = {};
}

void HuaZhuang::ToHitAllVessel() {
    if (isHitAllVessel) Toys::ToHitAllVessel();
}

eng::Handle<eng::Behaviour> HuaZhuang::HitTouOnDrag() {
    ICharaMakeUp* m = makeUp();
    if (!m) return {};
    const eng::Transform* tip = huaZhuangPoint ? huaZhuangPoint.get() : transform();
    return m->HeadInReach(tip->position(), kReach);
}

eng::Task HuaZhuang::HitTou() {
    while (true) {
        const eng::Handle<eng::Behaviour> hitVessel = HitTouOnDrag();
        canAddWater = static_cast<bool>(hitVessel);
        co_await eng::waitForSeconds(kSampleSeconds);
        // Head A seen at 0 s and again at 0.2 s is made up. If the second look gives B, the loop
        // starts over with B as a first look, which needs another 0.2 s. The handle is tested too,
        // since the head may vanish during the wait.
        if (!canAddWater || !hitVessel || HitTouOnDrag() != hitVessel) continue;
        ICharaMakeUp* m = makeUp();
        if (!m) continue;
        AudioManager::Instance()->PlaySound(SoundType::huaZhuang, false);
        MyGlobal* global = MyGlobal::Instance();
        if (const auto smoke = global->Smoke_HuaZhuang())
            if (const auto at = m->HitPoint(hitVessel))
                GameObjectPool::Instance()->CreateObject(smoke->name(), smoke, *at,
                                                         eng::QuaternionMath::identity());
        m->MakeUp(hitVessel);
        // Must come before ReleaseFinger, because the drop it sets off reads this flag.
        isHitAllVessel = false;
        // The finger lets go: the toy release runs without its drop, and the touch-up above stops
        // this task once this step is over.
        const eng::Handle<HuaZhuang> self(this);
        ReleaseFinger();
        // The release may destroy the tool, so no member may be touched before this check.
        if (!self) co_return;
        HandOver(hitVessel);
    }
}

void HuaZhuang::HandOver(const eng::Handle<eng::Behaviour>& head) {
    ICharaMakeUp* m = makeUp();
    eng::Transform* hand = m ? m->FirstHand(head) : nullptr;
    const eng::Handle<HuaZhuang> self(this);
    // _HitHand reports no result; whether a hand took the tool shows only in ParentTarget below.
    if (hand && canHitCharacter) HitSth::Instance()->_HitHand(hand, gameObject());
    if (!self) return;
    // No hand took it (none, or none that holds things): it must not stay in the air.
    if (!ParentTarget()) {
        eng::Log::info("HuaZhuang '" + gameObject()->name() + "': no hand took it; it lands as a toy");
        // Calls the base drop directly, as the override would do nothing while isHitAllVessel is
        // false.
        Toys::ToHitAllVessel();
    }
}

}  // namespace tt
