#pragma once
// One data item of a list adapter. Reloads compare items by Equals; by default an item equals
// only itself, so a list rebuilt from new objects counts as all new.
#include <memory>

namespace tt {

class AdapterItem {
public:
    virtual ~AdapterItem() = default;
    virtual bool Equals(const AdapterItem& other) const { return this == &other; }
};

using AdapterItemPtr = std::shared_ptr<AdapterItem>;

}  // namespace tt
