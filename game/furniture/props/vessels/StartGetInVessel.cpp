/*
 * Runs a one-shot task from start that hands the goods on this object to the vessel it names as
 * its parent. If the goods or its vessel is absent, it logs a warning and ends without retrying.
 */
#include "game/furniture/props/vessels/StartGetInVessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/IDropTarget.h"

namespace tt {

namespace {
eng::ComponentRegistration<StartGetInVessel> registration("StartGetInVessel");
}  // namespace

void StartGetInVessel::start() {
    startTask(PutInNextFrame());
}

eng::Task StartGetInVessel::PutInNextFrame() {
    co_await eng::nextFrame();
    // Looked up after the wait, so a parentVessel set during the first frame still counts.
    Goods* goods = gameObject()->getComponent<Goods>();
    if (!goods) {
        eng::Log::warning("StartGetInVessel '" + gameObject()->path() + "': no goods on its object");
        co_return;
    }
    IDropTarget* home = IDropTarget::Of(goods->parentVessel);
    if (!home) {
        eng::Log::warning("StartGetInVessel '" + gameObject()->path() + "': the goods has no home vessel");
        co_return;
    }
    home->InVessel(goods);
}

}  // namespace tt
