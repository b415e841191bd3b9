/*
 * Keeps the registered component types and answers lookups by name, by C++ type or by live
 * component. ComponentRegistration fills the tables through add, and scene building and writing
 * then look types up. byName_ owns the types while byType_ holds plain pointers to the same
 * objects. Field and method lookups follow the base links from a type upwards.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace eng {

// The nearest type wins, so a derived field hides a base field of the same name. Null means no
// type in the chain has it.
const ComponentType::Field* ComponentType::findField(const std::string& fieldName) const {
    for (const ComponentType* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const ComponentType::Method* ComponentType::findMethod(const std::string& methodName) const {
    for (const ComponentType* t = this; t; t = t->base)
        if (auto it = t->methods.find(methodName); it != t->methods.end()) return &it->second;
    return nullptr;
}

std::vector<const ComponentType::Field*> ComponentType::allFields() const {
    std::vector<const ComponentType*> chain;
    // Inserting at the front turns the derived-to-base walk round: a type C on B on A gives A, B,
    // C.
    for (const ComponentType* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const Field*> out;
    for (const ComponentType* t : chain)
        for (const auto& f : t->fields) out.push_back(&f);
    return out;
}

// Built on first use, so registrations running during static initialisation can reach it whatever
// order the source files initialise in.
ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::add(std::string name, std::type_index type) {
    auto& slot = byName_[name];
    if (slot) Log::error("component type '" + name + "' registered twice");
    slot = std::make_unique<ComponentType>();
    slot->name = std::move(name);
    slot->type = type;
    byType_[type] = slot.get();
    return *slot;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// typeid of a reference gives the dynamic type and the lookup is exact, so an unregistered
// subclass of a registered type gives null.
const ComponentType* ComponentRegistry::typeOf(const Component& component) const {
    return find(std::type_index(typeid(component)));
}

}  // namespace eng
