#pragma once
// Component types by name, with their serialised fields and the methods that scene data may name
// as event listeners. Each component class registers once, in its own source file:
//
//   namespace { eng::ComponentRegistration<Lamp> registration("Lamp"); }   // uses Lamp::reflect if any
//
// Registration runs at static-initialisation time, before any engine exists.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace eng {

class ComponentType {
public:
    struct Field {
        std::string name;
        std::function<bool(Component&, const Json&, BuildContext&)> read;
        std::function<Json(const Component&, WriteContext&)> write;
    };
    // A method callable from an event listener: no argument, or the event's argument as JSON
    // (converted by the registering code).
    using Method = std::function<void(Component&, const Json& argument)>;

    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> make;
    std::vector<Field> fields;
    std::map<std::string, Method> methods;
    const ComponentType* base = nullptr;  // fields and methods of a registered base type are inherited

    const Field* findField(const std::string& fieldName) const;
    const Method* findMethod(const std::string& methodName) const;
    // Every field, base types first.
    std::vector<const Field*> allFields() const;
};

class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    ComponentType& add(std::string name, std::type_index type);
    const ComponentType* find(const std::string& name) const;
    const ComponentType* find(std::type_index type) const;
    // The registered type of a live component (its most derived registered type).
    const ComponentType* typeOf(const Component& component) const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>> byName_;
    std::map<std::type_index, ComponentType*> byType_;
};

template <class T>
class ComponentRegistration {
public:
    explicit ComponentRegistration(std::string name) {
        ComponentType& type = ComponentRegistry::instance().add(std::move(name), typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            type.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (detail::Reflected<T>) {
            for (const auto& f : FieldTable<T>::of().fields()) {
                auto read = f.read;
                auto write = f.write;
                type.fields.push_back({f.name,
                                       [read](Component& c, const Json& j, BuildContext& ctx) {
                                           return read(static_cast<T&>(c), j, ctx);
                                       },
                                       [write](const Component& c, WriteContext& w) {
                                           return write(static_cast<const T&>(c), w);
                                       }});
            }
        }
        type_ = &type;
    }
    // The registered base whose fields and methods this type inherits.
    template <class Base>
    ComponentRegistration& inherits() {
        type_->base = ComponentRegistry::instance().find(typeid(Base));
        return *this;
    }
    ComponentRegistration& method(const std::string& name, void (T::*fn)()) {
        type_->methods[name] = [fn](Component& c, const Json&) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    template <class A>
    ComponentRegistration& method(const std::string& name, void (T::*fn)(A)) {
        using Arg = std::decay_t<A>;
        type_->methods[name] = [fn, name](Component& c, const Json& j) {
            Arg value{};
            BuildContext ctx("event argument");
            if (!j.is_null()) FieldIO<Arg>::read(j, value, ctx);
            (static_cast<T&>(c).*fn)(value);
        };
        return *this;
    }

private:
    ComponentType* type_ = nullptr;
};

}  // namespace eng
