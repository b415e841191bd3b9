#pragma once
// What food and cups share when a finger takes them: into the room's root, upright, grown to the
// carried size in front of everything, the edge scroll on; and the switch of that edge scroll.
#include "game/play/goods/Goods.h"

namespace tt {

class FoodHandling {
public:
    static void PickUp(Goods& item);
    static void SetEdgeScroll(Goods& item, bool on);
};

}  // namespace tt
