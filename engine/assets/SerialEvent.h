#pragma once
// A one-argument event that scene data can wire up: persistent listeners name a target object, a
// component type and a method registered with the component registry, optionally with a fixed
// argument; code adds listeners too. Raising calls the persistent listeners, then the code ones,
// with the same snapshot rules as Event.
//
//   "onClick": [ { "target": "Room/Lamp", "component": "Lamp", "method": "Toggle" } ]
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace eng {

struct PersistentListener {
    Handle<GameObject> target;
    std::string component;
    std::string method;
    nlohmann::json argument;  // null: the event's own argument is passed
};

namespace detail {

// The handler and event types of a SerialEvent; `void` means an event without an argument.
template <class Arg>
struct SerialEventTypes {
    using Handler = std::function<void(const Arg&)>;
    using CodeEvent = Event<const Arg&>;
};
template <>
struct SerialEventTypes<void> {
    using Handler = std::function<void()>;
    using CodeEvent = Event<>;
};

}  // namespace detail

template <class Arg = void>
class SerialEvent {
public:
    using Handler = typename detail::SerialEventTypes<Arg>::Handler;

    [[nodiscard]] Subscription subscribe(Handler h) { return code_.subscribe(std::move(h)); }
    std::uint64_t addListener(Handler h) { return code_.add(std::move(h)); }
    void removeListener(std::uint64_t id) { code_.remove(id); }
    void removeAllListeners() { code_.clear(); }

    std::vector<PersistentListener>& persistent() { return persistent_; }
    const std::vector<PersistentListener>& persistent() const { return persistent_; }

    template <class... A>
    void invoke(const A&... arg) const {
        const auto listeners = persistent_;  // snapshot
        for (const auto& l : listeners) callPersistent(l, arg...);
        code_.raise(arg...);
    }

private:
    template <class... A>
    static void callPersistent(const PersistentListener& l, const A&... arg) {
        GameObject* target = l.target.get();
        if (!target) return;  // destroyed target: the listener is skipped, as a missing one
        const ComponentType* type = ComponentRegistry::instance().find(l.component);
        if (!type) {
            Log::error("event listener names unknown component type '" + l.component + "'");
            return;
        }
        const ComponentType::Method* method = type->findMethod(l.method);
        if (!method) {
            Log::error("event listener names unknown method '" + l.component + "." + l.method + "'");
            return;
        }
        for (const auto& c : target->components())
            if (ComponentRegistry::instance().typeOf(*c) == type) {
                nlohmann::json value = l.argument;
                if constexpr (sizeof...(A) == 1) {
                    if (value.is_null()) {
                        WriteContext w(*target);
                        value = (FieldIO<std::decay_t<A>>::write(arg, w), ...);
                    }
                }
                (*method)(*c, value);
                return;
            }
    }

    std::vector<PersistentListener> persistent_;
    typename detail::SerialEventTypes<Arg>::CodeEvent code_;
};

template <>
struct FieldIO<PersistentListener> {
    static bool read(const Json& j, PersistentListener& out, BuildContext& ctx) {
        if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("method"))
            return ctx.fail("an event listener needs target, component and method");
        if (!FieldIO<std::string>::read(j["component"], out.component, ctx)) return false;
        if (!FieldIO<std::string>::read(j["method"], out.method, ctx)) return false;
        const ComponentType* type = ComponentRegistry::instance().find(out.component);
        if (!type) return ctx.fail("event listener names unknown component type '" + out.component + "'");
        if (!type->findMethod(out.method))
            return ctx.fail("event listener names unknown method '" + out.component + "." + out.method + "'");
        out.argument = j.value("argument", Json());
        return FieldIO<Handle<GameObject>>::read(j["target"], out.target, ctx);
    }
    static Json write(const PersistentListener& l, WriteContext& w) {
        Json j = Json::object();
        j["target"] = FieldIO<Handle<GameObject>>::write(l.target, w);
        j["component"] = l.component;
        j["method"] = l.method;
        if (!l.argument.is_null()) j["argument"] = l.argument;
        return j;
    }
};

template <class Arg>
struct FieldIO<SerialEvent<Arg>> {
    static bool read(const Json& j, SerialEvent<Arg>& out, BuildContext& ctx) {
        return FieldIO<std::vector<PersistentListener>>::read(j, out.persistent(), ctx);
    }
    static Json write(const SerialEvent<Arg>& e, WriteContext& w) {
        return FieldIO<std::vector<PersistentListener>>::write(e.persistent(), w);
    }
};

}  // namespace eng
