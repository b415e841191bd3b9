#pragma once
// Something whose drawing order the placement code may read and write: goods (through their sorting
// group, else their sprite renderer) and furniture pieces.
namespace tt {

class ISortingOrder {
public:
    virtual ~ISortingOrder() = default;
    virtual int ThisSortingOrder() const = 0;
    virtual void SetThisSortingOrder(int order) = 0;
};

}  // namespace tt
