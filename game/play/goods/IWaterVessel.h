#pragma once
// Marks a container whose goods are drawn through the water mask: an item leaving one gets the
// plain sprite material back on every renderer that wears the water material.
namespace tt {

class IWaterVessel {
public:
    virtual ~IWaterVessel() = default;
};

}  // namespace tt
