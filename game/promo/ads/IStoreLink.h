#pragma once
// What the built-in advert needs from the app shell above it: the app's own path to a store page
// by package identifier (which checks the identifier and the link). The shell binds it
// (Binding<IStoreLink>); unbound, no page opens.
#include <string>

namespace tt {

class IStoreLink {
public:
    virtual ~IStoreLink() = default;
    // False when nothing was opened.
    virtual bool OpenMarketPackage(const std::string& package) = 0;
};

}  // namespace tt
