/*
 * Lands items in water in two stages. HowDoInVessel slides the item to its point on the outline,
 * and when the vertical tween ends, the sprites switch to the water mask and the item starts to
 * sink. Goods go on to bob without end, while a character stops at a fixed depth. The tray hooks
 * take the mask off a character and later rebuild it from where the character stands.
 */
#include "game/play/containers/WaterVessel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/play/characters/Character.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/WaterMaterials.h"

namespace tt {
namespace {
eng::ComponentRegistration<WaterVessel> registration("WaterVessel");

// An item with no collider counts as height 0, so it neither sinks nor bobs.
float colliderHeight(Goods* item) {
    const eng::Collider* coll = item->this_Coll();
    return coll ? coll->bounds().size().y : 0.0f;
}
}  // namespace

const std::shared_ptr<eng::Material>& WaterVessel::WaterMat() {
    return WaterMaterials::Of().WaterMat();
}

const std::shared_ptr<eng::Material>& WaterVessel::SpriteDefaultMat() {
    return WaterMaterials::Of().SpriteDefaultMat();
}

void WaterVessel::HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) {
    eng::Vector3 endLocalPos{0.0f};
    HitSth::Instance()->_HitRock(inGoods->this_Coll(), dropPos, this, endLocalPos);
    eng::Transform* tf = inGoods->transform();
    const eng::Vector3 local = tf->localPosition();
    // The sideways time is the distance, capped at 0.2 s; the fall takes 0.2 s times the root of
    // the height, but no less than the sideways time. For 0.1 across and 4 down that is 0.1 s and
    // 0.4 s. The fall thus never ends first, and its completion can stand for the landing.
    const float tX = std::min(std::abs(local.x - endLocalPos.x), 0.2f);
    const float tY = std::max(tX, std::sqrt(std::abs(local.y - endLocalPos.y)) * 0.5f * 0.4f);
    inGoods->moveX_Tween.kill();
    inGoods->moveY_Tween.kill();
    inGoods->moveX_Tween = eng::Tweens::moveLocalX(tf, endLocalPos.x, tX);
    eng::Handle<WaterVessel> self(this);
    eng::Handle<Goods> item(inGoods);
    inGoods->moveY_Tween =
        eng::Tweens::moveLocalY(tf, endLocalPos.y, tY)
            .setEase(eng::Ease::InQuad)
            .onComplete([self, item, endLocalPos] {
                // Either the water or the item may be gone by the time the fall ends, so both are
                // held by handle.
                if (!self || !item) return;
                self->DrawUnderWater(item->gameObject(), self->transform()->position().y + endLocalPos.y);
                self->InWaterGoodsMove(item.get(), endLocalPos);
            });
}

void WaterVessel::InWaterGoodsMove(Goods* item, eng::Vector3 endLocalPos) {
    eng::Transform* tf = item->transform();
    item->moveY_Tween.kill();
    if (dynamic_cast<Character*>(item)) {
        item->moveY_Tween = eng::Tweens::moveLocalY(tf, endLocalPos.y - kCharacterDepth, 0.5f);
        return;
    }
    const float h = colliderHeight(item);
    // Depth and bob grow with the item's height up to a cap: height 0.5 sinks 0.3 and bobs 0.05,
    // while height 2 would sink 1.2 but stops at 0.8 and bobs 0.1.
    const float sunk = endLocalPos.y - std::min(0.6f * h, kGoodsMaxDepth);
    const float bob = std::min(0.1f * h, kGoodsBobMax);
    eng::Handle<Goods> handle(item);
    item->moveY_Tween = eng::Tweens::moveLocalY(tf, sunk, 0.5f).onComplete([handle, sunk, bob] {
        if (!handle) return;
        // The bob is stored in moveY_Tween, so whatever next kills that tween, such as a new
        // landing, also ends the endless loop.
        handle->moveY_Tween = eng::Tweens::moveLocalY(handle->transform(), sunk + bob, 1.0f)
                                  .setEase(eng::Ease::InOutSine)
                                  .setLoops(-1, eng::LoopType::Yoyo);
    });
}

void WaterVessel::DrawUnderWater(eng::GameObject* item, float line) const {
    const std::shared_ptr<eng::Material>& water = WaterMat();
    for (eng::SpriteRenderer* r : item->getComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (r->material() != water) r->setMaterial(water);
        // The tint, line and texture go into a block for each renderer, because the water material
        // is shared and a value set on it would show on every item using it.
        eng::MaterialPropertyBlock block;
        block.setFloat("_IfMask", 1);
        block.setColor("_MaskColor", maskColor);
        block.setFloat("_AlphaFactor", blendAlpha);
        block.setFloat("_MaskThreshold", line);
        if (const auto& sprite = r->sprite()) block.setTexture("_MainTex", sprite->texture());
        r->setPropertyBlock(block);
    }
    eng::Log::info("WaterVessel '" + gameObject()->path() + "': '" + item->name() +
                   "' under the water line at y " + std::to_string(line));
}

void WaterVessel::BackBan(Character* chara) {
    if (!chara) return;
    const std::shared_ptr<eng::Material>& plain = SpriteDefaultMat();
    for (eng::SpriteRenderer* r : chara->gameObject()->getComponentsInChildren<eng::SpriteRenderer>(true))
        r->setMaterial(plain);
    eng::Log::info("WaterVessel '" + gameObject()->path() + "': '" + chara->gameObject()->name() +
                   "' leaves for the tray, drawn plain");
}

void WaterVessel::BackScene(Character* chara) {
    if (!chara) return;
    // A character stands 0.8 below the water line, so adding that depth to its own height gives
    // the line back: at y -1.3 the line is at -0.5.
    DrawUnderWater(chara->gameObject(), chara->transform()->position().y + kCharacterDepth);
}

}  // namespace tt
