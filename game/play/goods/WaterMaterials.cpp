/*
 * Creates each shared material on its first request and returns the same object afterwards, so
 * that all its users share one instance.
 */
#include "game/play/goods/WaterMaterials.h"

namespace tt {

const std::shared_ptr<eng::Material>& WaterMaterials::WaterMat() {
    if (!water_) {
        water_ = eng::Material::create(kWaterEffect);
        water_->setFloat("_IfMask", 0);
    }
    return water_;
}

const std::shared_ptr<eng::Material>& WaterMaterials::SpriteDefaultMat() {
    if (!plain_) plain_ = eng::Material::create(kPlainEffect);
    return plain_;
}

}  // namespace tt
