#pragma once
// The overlap solver of standing pieces: the ways to push a dropped footprint box clear of the
// boxes already placed on the floor, as 2D offsets, shortest first. For each placed box the
// dropped box overlaps there are four pushes (to its left, right, top or bottom, with 0.1 to
// spare); a way is one push per overlapped box merged into one offset (pushes of opposite signs on
// an axis do not merge), kept when the moved box overlaps nothing.
//
// On each axis a merged offset is either 0 or one of the pushes themselves, so rather than trying
// every one of the 4^n combinations the search tests each of the at most (2n + 1)^2 offsets that
// can arise, once, after checking that some combination yields it. It finds exactly the offsets
// the combinations do, in a time polynomial in n, and orders them strictly (equal lengths by x,
// then by y), so a drop gives the same list every time.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/furniture/persistence/FurnitureSiteType.h"

namespace tt {

class Room final : public MonoSingleton<Room> {
public:
    // The four signed distances that clear one placed box B from the dropped box D.
    struct MovePolicy {
        float Left = 0;   // B's min x - D's max x (zero or negative)
        float Right = 0;  // B's max x - D's min x (zero or positive)
        float Up = 0;     // B's max y - D's min y (zero or positive)
        float Down = 0;   // B's min y - D's max y (zero or negative)

        MovePolicy() = default;
        MovePolicy(const eng::Bounds& placed, const eng::Bounds& dropped);
        // 0 left, 1 right, 2 up, 3 down, each with the 0.1 gap; anything else no push.
        eng::Vector2 GetValue(int n) const;
    };

    // Shortest first; equal lengths by x, then by y. It answers "equal" only for equal vectors.
    struct SortVector2 {
        static int Compare(const eng::Vector2& x, const eng::Vector2& y);
        bool operator()(const eng::Vector2& x, const eng::Vector2& y) const { return Compare(x, y) < 0; }
    };

    static constexpr float kGap = 0.1f;

    FurnitureSiteType furnitureSiteType = FurnitureSiteType::OnGround;

    // (0, 0) alone when the box overlaps nothing placed of the site kind; otherwise the clearing
    // offsets, shortest first, none zero; empty (logged) when none clears every box.
    std::vector<eng::Vector2> try2Place(const eng::Bounds& endBounds, FurnitureSiteType siteType);

    // The placed boxes of the site kind that overlap `bounds` (depth ignored), in list order.
    // (try2Place names the registry in the log, once per drop.)
    std::vector<eng::Bounds> HitAllFurnitureColl(const eng::Bounds& bounds) const;
    // The box moved by `moved` overlaps no placed box.
    bool canPlace(const eng::Bounds& bounds, eng::Vector2 moved) const;
    std::vector<eng::Vector2> findAWay(const std::vector<eng::Bounds>& hits, const eng::Bounds& current,
                                       eng::Vector2 moved) const;

    // The `bits` base-4 digits of n, most significant first.
    static std::vector<int> parse4(int n, int bits);
    // Whether some choice of one push per policy merges into `offset` (its components taken from
    // 0 and the pushes themselves).
    static bool Reachable(const std::vector<MovePolicy>& policies, eng::Vector2 offset);
};

}  // namespace tt
