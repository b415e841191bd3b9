/*
 * Replaces the carrying steps of BanshiItem_Furniture so that an entry hands out a Goods held in
 * toy_TCT. The base class still runs the press, drag and release messages, the lock and the
 * spawning; the base's toy_TC is not used here.
 */
#include "game/furniture/panel/BanshiItem_Toy.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/furniture/panel/Banshi_Furniture.h"

namespace tt {
namespace {

eng::ComponentRegistration<BanshiItem_Toy> registration("BanshiItem_Toy");

}  // namespace

// The base part sets up the collider; the toy site then lets SpawnFromTemplate pass its check for
// an unset site.
void BanshiItem_Toy::Reset() {
    BanshiItem_Furniture::Reset();
    siteType = FurnitureSiteType::toy;
}

// toy_TCT is set only once a Goods is found, so after a failed spawn the later steps do nothing.
void BanshiItem_Toy::CreateToyTCInstance() {
    toy_TCT.reset();
    eng::GameObject* spawned = SpawnFromTemplate();
    if (!spawned) return;
    Goods* goods = spawned->getComponent<Goods>();
    if (!goods) {
        eng::Log::error("BanshiItem '" + gameObject()->name() + "': the template carries no goods");
        GameObjectPool::Instance()->MyDestory(spawned);
        return;
    }
    toy_TCT = goods;
}

void BanshiItem_Toy::ToyTCOutBanShi(eng::Vector3 p) {
    Goods* goods = toy_TCT.get();
    if (!goods) return;
    goods->startTouchPos_W = {p.x, p.y, goods->transform()->position().z};
    goods->touchPos_W = goods->startTouchPos_W;
    goods->gameObject()->setActive(true);
    Banshi_Furniture::Instance()->SetScrollCanUse(false);
    // A pooled goods comes back remembering the vessels of its last life.
    goods->OutVessel();
    // OutVessel may have removed the goods, so the handle is checked before the pointer is used
    // again.
    if (!toy_TCT) return;
    goods->MouseDown();
    goods->offset = eng::Vector3(0.0f);
    ToyTCDrag(p);
}

void BanshiItem_Toy::ToyTCDrag(eng::Vector3 p) {
    Goods* goods = toy_TCT.get();
    if (!goods) return;
    goods->touchPos = PointerScreen();
    goods->touchPos_W = {p.x, p.y, goods->transform()->position().z};
    goods->DragMove();
    goods->OnTouchDrag();
}

// The handle is emptied first, so the entry lets go whatever MouseUp does with the goods.
void BanshiItem_Toy::ToyTCMouseUp() {
    Goods* goods = toy_TCT.get();
    toy_TCT.reset();
    if (goods) goods->MouseUp();
}

void BanshiItem_Toy::ToyTCCollect() {
    Goods* goods = toy_TCT.get();
    toy_TCT.reset();
    if (goods) GameObjectPool::Instance()->MyDestory(goods->gameObject());
}

}  // namespace tt
