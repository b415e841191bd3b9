/*
 * Pours while its touch item is held. start finds the stream and the hit collider and switches
 * both off; OnPress switches them on, tilts the stream's parent and starts AddWater, and OnRelease
 * takes all of that back. AddWater loops until it is stopped, comparing each Scan with the one
 * before through hitColls and raising onHitIn for colliders in both.
 */
#include "game/furniture/props/gadgets/Topple.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/play/goods/HitSth.h"
#include "game/play/input/TouchItem.h"

namespace tt {

namespace {
eng::ComponentRegistration<Topple> registration("Topple");
}  // namespace

void Topple::start() {
    const std::string who = "Topple '" + gameObject()->path() + "'";
    if (!effect)
        if (eng::ParticleSystem* stream = gameObject()->getComponentInChildren<eng::ParticleSystem>(true))
            effect = stream->gameObject();
    if (eng::GameObject* stream = effect.get())
        stream->setActive(false);
    else
        eng::Log::warning(who + ": no particle system for its stream; it pours unseen");
    // An assigned collider is kept; otherwise "HitColl" counts only as a direct child of this
    // object.
    if (!toHit_Coll)
        if (eng::Transform* hit = transform()->find("HitColl"); hit && hit->parent() == transform())
            toHit_Coll = hit->gameObject()->getComponent<eng::Collider>();
    if (eng::Collider* coll = toHit_Coll.get())
        coll->setEnabled(false);
    else
        eng::Log::warning(who + ": no collider on a child \"HitColl\"; it pours on nothing");
    TouchItem* item = gameObject()->getComponent<TouchItem>();
    if (!item) {
        eng::Log::warning(who + ": no touchable item on its object; it is never held");
        return;
    }
    subscriptions_ += item->MyOnTouchDown.subscribe([this] { OnPress(); });
    subscriptions_ += item->MyOnTouchUp.subscribe([this] { OnRelease(); });
}

// The stream's parent is turned, not the stream itself. The old tween is killed first, so a quick
// press and release do not leave two tweens pulling the same transform to different angles.
void Topple::Tilt(float z) {
    rotate_Tween.kill();
    eng::GameObject* stream = effect.get();
    eng::Transform* parent = stream ? stream->transform()->parent() : nullptr;
    if (parent) rotate_Tween = eng::Tweens::rotateLocal(parent, {0, 0, z}, kTiltSeconds);
}

void Topple::OnPress() {
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = AudioManager::Instance()->PlaySound(SoundType::dropWater, true);
    // Enabled before AddWater is started, since its scans work with this collider.
    if (eng::Collider* coll = toHit_Coll.get()) coll->setEnabled(true);
    if (eng::GameObject* stream = effect.get()) stream->setActive(true);
    Tilt(DragRotate_Z);
    // One pour at a time, whatever order the finger events come in.
    if (pour_) stopTask(pour_);
    pour_ = startTask(AddWater());
}

void Topple::OnRelease() {
    // The handle answers only for its own play: a source taken over by another sound plays on.
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    if (eng::GameObject* stream = effect.get()) stream->setActive(false);
    Tilt(0);
    if (pour_) stopTask(pour_);
    pour_ = {};
    if (eng::Collider* coll = toHit_Coll.get()) coll->setEnabled(false);
}

std::vector<eng::Handle<eng::Collider>> Topple::Scan() const {
    // Without a hit collider each look is empty, so the pour shows and sounds but raises nothing.
    if (!toHit_Coll) return {};
    return HitSth::Instance()->_HitSthOnDrag(toHit_Coll.get(), hitEnum);
}

eng::Task Topple::AddWater() {
    // This first look only fills the list to compare with; nothing can be raised until the next
    // one, kScanSeconds later.
    hitColls = Scan();
    std::string found;
    for (const auto& c : hitColls)
        if (c) found += c->gameObject()->name() + " ";
    eng::Log::info(found + "加肥料");
    canAddWater = true;
    co_await eng::waitForSeconds(kScanSeconds);
    for (;;) {
        // One look per pass serves both as this pass's check and as the next pass's first look:
        // two looks in the same frame see the same colliders.
        const std::vector<eng::Handle<eng::Collider>> now = Scan();
        // Local copies keep the loop valid even if a listener changes hitColls.
        const std::vector<eng::Handle<eng::Collider>> before = hitColls;
        hitColls = now;
        eng::Handle<Topple> self(this);
        for (const auto& coll : before) {
            // If the looks find A, then A and B, then B alone, the second raises A and the third
            // raises B. A collider destroyed since the last look is skipped.
            if (!coll || std::find(now.begin(), now.end(), coll) == now.end()) continue;
            onHitIn.invoke(coll);
            // A listener may destroy this toy; the handle then turns empty and the task ends
            // before it touches a member again.
            if (!self) co_return;
        }
        co_await eng::waitForSeconds(kScanSeconds);
    }
}

}  // namespace tt
