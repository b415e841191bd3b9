#pragma once
// Marks an item that carries several vessels of its own (a character with its body slots), so
// code handling one of its vessels can tell the owner is more than a single container.
namespace tt {

class IHaveMultVessel {
public:
    virtual ~IHaveMultVessel() = default;
};

}  // namespace tt
