/*
 * Stores and finds singleton instances by their C++ type, and supplies a readable name for a type.
 */
#include "game/framework/core/SingletonRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/ComponentRegistry.h"

namespace tt {

eng::Component* SingletonRegistry::get(std::type_index type) const {
    // Uses find rather than [], so asking for an unknown type adds no entry.
    auto it = instances_.find(type);
    return it == instances_.end() ? nullptr : it->second.get();
}

void SingletonRegistry::set(std::type_index type, eng::Component* component) {
    instances_[type] = component;
}

std::string SingletonRegistry::typeName(std::type_index type) {
    if (const eng::ComponentType* registered = eng::ComponentRegistry::instance().find(type))
        return registered->name;
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it; on failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace tt
