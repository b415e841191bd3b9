/*
 * Gives each added item the angles and scale of the stand's first child through two short tweens.
 * Where the item lands is left to the base vessel.
 */
#include "game/play/containers/Vessel_PRS.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/play/goods/Goods.h"

namespace tt {
namespace {
eng::ComponentRegistration<Vessel_PRS> registration("Vessel_PRS");
}  // namespace

void Vessel_PRS::start() {
    MyTitle::start();
    // Child 0 is taken once, at start, so items that become children later cannot be mistaken for
    // the pose point. Without it the stand still holds items but leaves their pose alone.
    if (transform()->childCount() > 0)
        point_Tf = transform()->child(0);
    else
        eng::Log::error("Vessel_PRS '" + gameObject()->name() + "': no child 0 to take the pose of");
    onChildAdded.addListener([this](const eng::Handle<Goods>& item) {
        if (item) Pose(item.get());
    });
}

void Vessel_PRS::Pose(Goods* item) {
    eng::Transform* point = point_Tf.get();
    if (!point) return;
    eng::Transform* tf = item->transform();
    item->rotateTween.kill();
    item->scaleTween.kill();
    item->rotateTween = eng::Tweens::rotateLocal(tf, point->localEulerAngles(), kPoseSeconds);
    item->scaleTween = eng::Tweens::scale(tf, point->localScale(), kPoseSeconds);
}

}  // namespace tt
