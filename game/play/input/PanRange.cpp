/*
 * Builds the pan range from the scene globals' two markers and clamps values into such a range.
 */
#include "game/play/input/PanRange.h"

#include <algorithm>

#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

std::optional<PanRange> PanRange::Current() {
    const MyGlobal* global = MyGlobal::Instance();
    const eng::Transform* l = global->leftRange.get();
    const eng::Transform* r = global->rightDownRange.get();
    if (!l || !r) return std::nullopt;
    return PanRange{l->position().x, r->position().x, DontDestory::HalfScreenWidth_World()};
}

float PanRange::Clamp(float x, float lo, float hi) {
    // std::clamp is undefined for lo above hi; with lo 4 and hi 2, any x gives 3.
    if (lo > hi) return 0.5f * (lo + hi);
    return std::clamp(x, lo, hi);
}

}  // namespace tt
