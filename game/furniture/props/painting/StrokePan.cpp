#include "game/furniture/props/painting/StrokePan.h"

#include "game/play/input/MoveCam.h"

namespace tt {

void StrokePan::TakeOver() {
    MoveCam::Instance()->SetCanUse(false);
    holding_ = true;
}

void StrokePan::GiveBack() {
    if (!holding_) return;
    holding_ = false;
    // SetCanUse keeps the pan off in a scene without pan markers, unlike a bare flag.
    if (MoveCam* pan = MoveCam::Existing()) pan->SetCanUse(true);
}

}  // namespace tt
