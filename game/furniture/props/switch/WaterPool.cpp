/*
 * Turns a fountain on and off by scaling two transforms and holding one looping sound. start()
 * sets the resting scales and then lets Toggle work through started_. Opening chains two tweens,
 * the pool's starting from the completion of the water's, while closing flattens the water and
 * tweens only the pool. The sound is kept in sourceItem and does not wait for the tweens.
 */
#include "game/furniture/props/switch/WaterPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

namespace {
eng::ComponentRegistration<WaterPool> registration = [] {
    eng::ComponentRegistration<WaterPool> r("WaterPool");
    r.method("Toggle", &WaterPool::Toggle);
    return r;
}();
}  // namespace

void WaterPool::reflect(eng::FieldTable<WaterPool>& t) {
    t.field("water", &WaterPool::water)
        .field("pool", &WaterPool::pool)
        .field("isOpenWater", &WaterPool::isOpenWater);
}

void WaterPool::start() {
    const std::string who = "WaterPool '" + gameObject()->path() + "'";
    if (!water || !pool) {
        eng::Log::warning(who + ": no water or pool set, taking children 0 and 1");
        if (!water && transform()->childCount() > 0) water = transform()->child(0);
        if (!pool && transform()->childCount() > 1) pool = transform()->child(1);
    }
    if (!water || !pool) {
        eng::Log::warning(who + ": no water or no pool, taps do nothing");
        return;
    }
    started_ = true;
    // Must be read before the pool is rescaled below: filling starts from this scale and draining
    // shrinks to it.
    startPoolScale = pool->localScale();
    // Only y is flattened, so the jet keeps its width and a tween on y alone can raise it.
    water->setLocalScale(isOpenWater ? eng::Vector3(1) : eng::Vector3(1, 0, 1));
    pool->setLocalScale(isOpenWater ? eng::Vector3(1) : eng::Vector3(0));
    if (auto* button = gameObject()->getComponent<MyCollButton>())
        click_ = button->OnMouseClick.subscribe([this] { Toggle(); });
    else
        eng::Log::warning(who + ": no MyCollButton on its object");
}

void WaterPool::StartLoop() {
    if (sourceItem.isPlaying() && sourceItem.audioname() == "waterPool") return;
    sourceItem = AudioManager::Instance()->PlaySound(SoundType::waterPool, true);
}

void WaterPool::onEnable() {
    if (isOpenWater) StartLoop();
}

void WaterPool::onDisable() {
    // Clearing the handle as well lets the next onEnable start a fresh loop if the water is still
    // on.
    if (AudioSourceItem* item = sourceItem.item()) item->StopImmediately();
    sourceItem = {};
}

void WaterPool::Toggle() {
    if (!started_ || !water || !pool) return;
    pool_Tween.kill();
    // Killing this tween during its 0.5 s also cancels the fill waiting on its completion, which
    // would otherwise start after the water was turned off.
    water_Tween.kill();
    eng::Handle<WaterPool> self(this);
    if (!isOpenWater) {
        isOpenWater = true;
        StartLoop();
        water_Tween = eng::Tweens::scaleY(water.get(), 1, kWaterSeconds).setEase(eng::Ease::OutQuad);
        water_Tween.onComplete([self] {
            if (!self || !self->pool) return;
            eng::Transform* p = self->pool.get();
            // A pool at exactly zero jumps to its starting scale and grows from there. One caught
            // while draining keeps its size: with a startPoolScale of 0.3 and a drain stopped at
            // 0.6, it grows from 0.6 to 1 and does not drop back to 0.3.
            if (p->localScale() == eng::Vector3(0)) p->setLocalScale(self->startPoolScale);
            self->pool_Tween =
                eng::Tweens::scale(p, eng::Vector3(1), kPoolSeconds).setEase(eng::Ease::OutQuad);
        });
    } else {
        isOpenWater = false;
        if (sourceItem.audioname() == "waterPool")
            sourceItem = AudioManager::Instance()->StopSound(sourceItem);
        sourceItem = {};
        water->setLocalScale({1, 0, 1});
        pool_Tween = eng::Tweens::scale(pool.get(), startPoolScale, kPoolSeconds).setEase(eng::Ease::OutQuad);
        pool_Tween.onComplete([self] {
            if (self && self->pool) self->pool->setLocalScale(eng::Vector3(0));
        });
    }
}

}  // namespace tt
