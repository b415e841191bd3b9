#pragma once
// Rooms where the character drop rule decides between targets, shared by the characters' tests
// and by every item that lands like a character: a chair over the floor, a seat under a front and
// a back room part, two overlapping floor areas walked by depth (the front one takes it, or its
// resting point lies outside the front one and the back one does), and a room without any floor
// area. Each names the target that takes a character released at its drop point.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "support/CharacterWorld.h"

namespace charactertest {

struct DropRoom {
    std::string name;
    std::function<void(CharacterWorld&)> build;
    eng::Vector2 drop;
    // The target that takes it; empty: it falls to the floor line.
    std::string taker;
};

const std::vector<DropRoom>& dropRooms();

}  // namespace charactertest
