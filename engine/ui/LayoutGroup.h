#pragma once
// Base of the horizontal and vertical layout groups: places the active child UI elements of its
// object in a row or a column, in sibling order, inside the rect less the padding, with spacing
// between them. Along each axis a child keeps its own size unless the group controls that axis;
// a controlled child is stretched to its share of the room when the group also force-expands
// that axis. Leftover room is distributed to the children's slots when force-expanding, and
// otherwise the children are aligned by childAlignment. Placed children are anchored to the
// group's top-left corner. Runs in the canvas refresh; layoutNow() runs it at once.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/TextMesh.h"  // TextAnchor

namespace eng {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    static void reflect(FieldTable<RectOffset>& t) {
        t.field("left", &RectOffset::left)
            .field("right", &RectOffset::right)
            .field("top", &RectOffset::top)
            .field("bottom", &RectOffset::bottom);
    }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void layoutNow();
    // The size the children need along an axis (0 horizontal, 1 vertical), padding included.
    float preferredSize(int axis) const;

protected:
    explicit LayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}
    template <class T>
    static void reflectCommon(FieldTable<T>& t) {
        t.field("padding", &LayoutGroup::padding)
            .field("spacing", &LayoutGroup::spacing)
            .field("childAlignment", &LayoutGroup::childAlignment)
            .field("childControlWidth", &LayoutGroup::childControlWidth)
            .field("childControlHeight", &LayoutGroup::childControlHeight)
            .field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
            .field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
    }

private:
    std::vector<RectTransform*> layoutChildren() const;
    void layoutAxis(int axis, const std::vector<RectTransform*>& children, std::vector<float>& pos,
                    std::vector<float>& size) const;

    int mainAxis_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
    static void reflect(FieldTable<HorizontalLayoutGroup>& t) { reflectCommon(t); }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
    static void reflect(FieldTable<VerticalLayoutGroup>& t) { reflectCommon(t); }
};

}  // namespace eng
