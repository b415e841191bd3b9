#pragma once
// Makes its object's subtree sort as one unit at the group's sorting layer and order: everything
// inside is drawn together, sorted among itself, so other renderers never fall between its parts.
// Groups nest; a disabled group's subtree sorts as if the group were not there.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/render/RenderLists.h"

namespace eng {

class SortingGroup : public Component {
public:
    ~SortingGroup() override;
    int sortingLayerID() const { return sortingLayer_; }
    void setSortingLayerID(int id);
    std::string sortingLayerName() const;
    void setSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

public:
    // Serialised fields (public: the registry's field check needs to see it).
    static void reflect(FieldTable<SortingGroup>& t);

private:
    friend class RenderLists;
    void liveChanged(bool live) override;

    LiveSlot liveSlot_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace eng
