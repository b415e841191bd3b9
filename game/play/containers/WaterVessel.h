#pragma once
// Water that goods and characters land in: an item slides to its point on the water's outline,
// then every sprite it draws switches to the water mask, tinted below the water line; goods sink
// and bob there for as long as they stay, a character stands 0.8 deep. When a character goes to
// the tray with its room and comes back, its mask is switched off and drawn again.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/play/characters/tray/ICharaVessel_LoadScene.h"
#include "game/play/goods/IWaterVessel.h"
#include "game/play/vessels/Vessel.h"

namespace eng {
class GameObject;
}

namespace tt {

class WaterVessel : public Vessel, public ICharaVessel_LoadScene, public IWaterVessel {
public:
    // How deep a character stands, and the most goods sink and bob (world units).
    static constexpr float kCharacterDepth = 0.8f;
    static constexpr float kGoodsMaxDepth = 0.8f;
    static constexpr float kGoodsBobMax = 0.1f;

    eng::Color maskColor{1, 1, 1, 1};
    float blendAlpha = 0.5f;

    WaterVessel() { putInEase = eng::Ease::Unset; }

    // The shared water-mask and plain sprite materials of the running engine.
    static const std::shared_ptr<eng::Material>& WaterMat();
    static const std::shared_ptr<eng::Material>& SpriteDefaultMat();

    void start() override { MyTitle::start(); }
    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    // Sinks the item from its resting point; goods then bob for good.
    void InWaterGoodsMove(Goods* item, eng::Vector3 endLocalPos);
    void BackBan(Character* chara) override;
    void BackScene(Character* chara) override;
    // Editor defaults.
    void Reset() { putInEase = eng::Ease::Unset; }

    // Puts every sprite renderer under `item` on the water material with its mask line at world
    // height `line`.
    void DrawUnderWater(eng::GameObject* item, float line) const;

    static void reflect(eng::FieldTable<WaterVessel>& t) {
        reflectVessel(t);
        t.field("maskColor", &WaterVessel::maskColor).field("blendAlpha", &WaterVessel::blendAlpha);
    }
};

}  // namespace tt
