#pragma once
// An argument-free event that scene data can wire up (a button's onClick): persistent listeners
// name a target object, a registered component type and one of its registered methods; code adds
// listeners too. Raising calls the persistent listeners, then the code ones, each on a snapshot.
#include <vector>

#include "engine/assets/SerialEvent.h"

namespace eng {

class ClickEvent {
public:
    using Handler = std::function<void()>;

    [[nodiscard]] Subscription subscribe(Handler h) { return code_.subscribe(std::move(h)); }
    std::uint64_t addListener(Handler h) { return code_.add(std::move(h)); }
    void removeListener(std::uint64_t id) { code_.remove(id); }
    void removeAllListeners() { code_.clear(); }
    std::size_t listenerCount() const { return persistent_.size() + code_.handlerCount(); }

    std::vector<PersistentListener>& persistent() { return persistent_; }
    const std::vector<PersistentListener>& persistent() const { return persistent_; }

    void invoke() const;

private:
    std::vector<PersistentListener> persistent_;
    Event<> code_;
};

template <>
struct FieldIO<ClickEvent> {
    static bool read(const Json& j, ClickEvent& out, BuildContext& ctx) {
        return FieldIO<std::vector<PersistentListener>>::read(j, out.persistent(), ctx);
    }
    static Json write(const ClickEvent& e, WriteContext& w) {
        return FieldIO<std::vector<PersistentListener>>::write(e.persistent(), w);
    }
};

}  // namespace eng
