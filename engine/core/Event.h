#pragma once
// Multicast events with snapshot semantics: a raise calls the handlers that were subscribed when
// it began; a handler added during a raise is first called at the next raise; a handler removed
// during a raise is not called after its removal. Subscriptions are tokens that unsubscribe when
// they are destroyed, so a component that keeps its tokens as members unsubscribes with itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// Ends a subscription when destroyed or reset. Movable, not copyable.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto fn = std::exchange(unsubscribe_, {})) fn();
    }
    bool active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// Keeps several subscriptions; handy as one member of a component.
class SubscriptionBag {
public:
    void add(Subscription s) { subs_.push_back(std::move(s)); }
    SubscriptionBag& operator+=(Subscription s) {
        add(std::move(s));
        return *this;
    }
    void clear() { subs_.clear(); }
    std::size_t size() const { return subs_.size(); }

private:
    std::vector<Subscription> subs_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : slots_(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns a token; the handler stays subscribed while the token lives.
    [[nodiscard]] Subscription subscribe(Handler handler) {
        const std::uint64_t id = add(std::move(handler));
        std::weak_ptr<Slots> weak = slots_;
        return Subscription([weak, id] {
            if (auto slots = weak.lock()) removeFrom(*slots, id);
        });
    }
    // Subscription without a token, for owners that live as long as the event.
    std::uint64_t add(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{slots_->nextId++, std::move(handler), true});
        slots_->list.push_back(slot);
        return slot->id;
    }
    void remove(std::uint64_t id) { removeFrom(*slots_, id); }
    void clear() {
        for (auto& s : slots_->list) s->alive = false;
        slots_->list.clear();
    }
    std::size_t handlerCount() const { return slots_->list.size(); }

    void raise(Args... args) const {
        if (slots_->list.empty()) return;
        // Snapshot of the slots; the shared_ptrs keep handlers alive while they run.
        const std::vector<std::shared_ptr<Slot>> snapshot = slots_->list;
        auto keepAlive = slots_;
        for (const auto& slot : snapshot)
            if (slot->alive) slot->handler(args...);
    }
    void operator()(Args... args) const { raise(args...); }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct Slots {
        std::vector<std::shared_ptr<Slot>> list;
        std::uint64_t nextId = 1;
    };
    static void removeFrom(Slots& slots, std::uint64_t id) {
        for (auto it = slots.list.begin(); it != slots.list.end(); ++it)
            if ((*it)->id == id) {
                (*it)->alive = false;
                slots.list.erase(it);
                return;
            }
    }

    std::shared_ptr<Slots> slots_;
};

}  // namespace eng
