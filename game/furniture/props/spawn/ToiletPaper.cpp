/*
 * Takes sheets from the pool, rolls them out and counts those that are out. start() puts up the
 * first sheet through CreatePaper, a pulled sheet calls CreatePaper for its successor, and a
 * binned one calls AddPaper, which may call CreatePaper in turn. They share createdCount and
 * createdPaper, the handle of the sheet that hangs.
 */
#include "game/furniture/props/spawn/ToiletPaper.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/goods/Goods.h"

namespace tt {

namespace {
eng::ComponentRegistration<ToiletPaper> registration = [] {
    eng::ComponentRegistration<ToiletPaper> r("ToiletPaper");
    r.method("AddPaper", &ToiletPaper::AddPaper);
    return r;
}();
}  // namespace

void ToiletPaper::start() {
    CreatePaper(true);
}

// With maxCount 10, the start makes createdCount 1 and reports 9 left. At the limit no sheet is
// made, yet the event still fires, with 0.
void ToiletPaper::CreatePaper(bool isInit) {
    if (createdCount < maxCount) {
        if (!toCreate_Obj) {
            eng::Log::warning("ToiletPaper '" + gameObject()->path() + "': no sheet template");
        } else {
            if (!isInit) AudioManager::Instance()->PlaySound(SoundType::toiletPaper, false);
            eng::GameObject* sheet = GameObjectPool::Instance()->CreateObject(
                toCreate_Obj->name(), PoolTemplate(toCreate_Obj), transform()->position() + startLocalPos,
                eng::Quaternion(1, 0, 0, 0), transform());
            if (sheet) {
                createdPaper = sheet;
                eng::Tween roll = eng::Tweens::moveLocal(sheet->transform(), endLocalPos, kRollOutSeconds);
                if (Goods* goods = sheet->getComponent<Goods>()) {
                    // The roll-out takes the place of the item's previous tween, so a move left on
                    // a reused sheet does not pull against it.
                    goods->move_Tween.kill();
                    goods->move_Tween = roll;
                }
                // Counted after the pool has delivered, so a failed creation uses up no sheet.
                ++createdCount;
            }
        }
    }
    onChangePaperCount.invoke(LeftCount());
}

void ToiletPaper::AddPaper() {
    if (createdCount <= 0)
        eng::Log::warning("ToiletPaper '" + gameObject()->path() +
                          "': a sheet came back while none was out; the count stays at " +
                          std::to_string(maxCount));
    else
        --createdCount;
    // No sheet hangs when the handle is empty, the sheet is inactive or it has another parent.
    // With 10 out and none hanging, a binned sheet takes the count to 9 and CreatePaper brings it
    // back to 10.
    if (!createdPaper.get() || !createdPaper->activeSelf() ||
        createdPaper->transform()->parent() != transform())
        CreatePaper(false);
    onChangePaperCount.invoke(LeftCount());
}

}  // namespace tt
