/*
 * Holds a table of rooms for drop tests, each with a description, a function that builds its
 * vessels, a drop point and the name of the vessel expected to receive the drop. The rooms come in
 * contrasting pairs where a single change of depth or collider flips the answer. An empty name
 * means that no vessel is expected.
 */
#include "support/DropRooms.h"

namespace charactertest {

using tt::_MyTitleEnum;

const std::vector<DropRoom>& dropRooms() {
    // Built once on first use, so the returned reference stays valid. The builders run only when
    // called, each adding to the world it is given.
    static const std::vector<DropRoom> rooms = {
        {"chair over the floor",
         [](CharacterWorld& w) {
             w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
             // The chair's outline covers x 1 to 3 at y -1, so a drop at x 2.3 meets it before the
             // ground at y -3.
             w.vessel("Chair", _MyTitleEnum::chair, {2, -1, 0}, 1, {2, 0.5f}, {0, -0.25f});
         },
         {2.3f, 2},
         "Chair"},
        {"seat under the front room part",
         [](CharacterWorld& w) {
             eng::GameObject* back = w.world().create("Back", w.floor());
             back->transform()->setPosition({0, 0, 5});
             eng::GameObject* front = w.world().create("Front", w.floor());
             front->transform()->setPosition({0, 0, -1});
             w.vessel("BackGround", _MyTitleEnum::ground, {0, 1, 5}, 10, {20, 0.5f}, {0, -0.25f}, back);
             w.vessel("FrontGround", _MyTitleEnum::ground, {0, -2, -1}, 10, {20, 0.5f}, {0, -0.25f}, front);
             // The back ground at y 1 is the highest surface under the drop, yet the seat at y 0
             // in the front part is expected.
             w.vessel("Seat", _MyTitleEnum::chair, {0, 0, -1}, 1, {2, 0.5f}, {0, -0.25f}, front);
         },
         {0, 3},
         "Seat"},
        {"seat under the back room part",
         [](CharacterWorld& w) {
             eng::GameObject* back = w.world().create("Back", w.floor());
             back->transform()->setPosition({0, 0, 5});
             eng::GameObject* front = w.world().create("Front", w.floor());
             front->transform()->setPosition({0, 0, -1});
             w.vessel("BackGround", _MyTitleEnum::ground, {0, 1, 5}, 10, {20, 0.5f}, {0, -0.25f}, back);
             w.vessel("FrontGround", _MyTitleEnum::ground, {0, -2, -1}, 10, {20, 0.5f}, {0, -0.25f}, front);
             // Only the seat's part and depth differ from the room before; now the back ground
             // above it is expected.
             w.vessel("Seat", _MyTitleEnum::chair, {0, 0, 5}, 1, {2, 0.5f}, {0, -0.25f}, back);
         },
         {0, 3},
         "BackGround"},
        {"floor areas walked by depth, the front one holding the resting point",
         [](CharacterWorld& w) {
             w.vessel("BackArea", _MyTitleEnum::groundVessel, {0, -1, 2}, 5, {10, 1}, {0, -0.5f});
             // At x 2 the back area's outline lies at y -1, and this collider spans y -2 to 0, so
             // it holds that point.
             w.vessel("FrontArea", _MyTitleEnum::groundVessel, {2.5f, -1.5f, 0}, 2.5f, {5, 2}, {0, 0.5f});
         },
         {2, 3},
         "FrontArea"},
        {"floor areas walked by depth, the resting point outside the front one",
         [](CharacterWorld& w) {
             w.vessel("BackArea", _MyTitleEnum::groundVessel, {0, -1, 2}, 5, {10, 1}, {0, -0.5f});
             // Here the collider spans only y -2 to -1.2, which leaves y -1 outside and the back
             // area as the answer.
             w.vessel("FrontArea", _MyTitleEnum::groundVessel, {2.5f, -1.5f, 0}, 2.5f, {5, 0.8f}, {0, -0.1f});
         },
         {2, 3},
         "BackArea"},
        {"no floor area", [](CharacterWorld&) {}, {6, 3}, ""},
    };
    return rooms;
}

}  // namespace charactertest
