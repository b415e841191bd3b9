#pragma once
// What one camera draws, in order: the live renderers on the layers it sees whose bounds meet its
// view box, sorted by sorting layer, then sorting order, then depth (further first), then
// hierarchy order; a sorting group sorts as one unit at its own layer and order, with its
// subtree sorted inside it, and groups nest. Its buffers are kept from frame to frame.
#include <cstdint>
#include <vector>

#include "engine/render/RenderLists.h"

namespace eng {

class Camera;
class Renderer;

class DrawSorter {
public:
    const std::vector<Renderer*>& sort(RenderLists& lists, const Camera& camera);

private:
    struct Item {
        int layer;
        int order;
        float depth;
        std::uint32_t sequence;
        Renderer* renderer;  // none: the group `group` as one unit
        std::uint32_t group;
    };

    void flatten(std::vector<Item>& items);

    std::vector<Item> top_;
    std::vector<std::vector<Item>> inGroup_;
    std::vector<std::uint64_t> placed_;
    std::uint64_t stamp_ = 0;
    std::vector<Renderer*> out_;
};

}  // namespace eng
