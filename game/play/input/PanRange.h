#pragma once
// The horizontal range the camera pan works in: the world x of the active scene's "Left" and
// "Right" markers and half the screen's width in world units, read fresh each time (the markers
// may move, as in narrow rooms). Also the clamp the pan uses, which stays defined when a room is
// narrower than the range it is asked to keep.
#include <optional>

namespace tt {

class PanRange {
public:
    float left = 0;
    float right = 0;
    float halfWidth = 0;

    // None while the scene globals know no "Left" or "Right" marker.
    static std::optional<PanRange> Current();

    // x into [lo, hi]; the middle of the two when they cross (a room narrower than the screen).
    static float Clamp(float x, float lo, float hi);
};

}  // namespace tt
