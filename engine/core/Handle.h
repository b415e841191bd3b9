#pragma once
// A reference to an object or component that reads as none once its target is destroyed.
// Code keeps handles across frames, never raw pointers.
//
// get() and the bool test are the way to ask whether the target still lives. Dereferencing
// (-> and *) says "it lives": in debug and sanitizer builds a dereference of a none handle stops
// the program with a message naming the type, rather than running on into undefined behaviour;
// release builds resolve exactly as get() does.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace eng {

namespace detail {
// Logs which handle was dereferenced while reading as none, then aborts.
[[noreturn]] void failNoneHandle(const std::type_info& type, ObjectId id);
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : id_(other.id()) {}

    // The live target, or nullptr once it has been destroyed.
    T* get() const {
        Object* object = ObjectRegistry::instance().resolve(id_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    // The live target as an Object, for code where T is only declared (it can cast to an interface
    // the target implements), or nullptr.
    Object* object() const { return ObjectRegistry::instance().resolve(id_); }
    T* operator->() const { return live(); }
    T& operator*() const { return *live(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    // Two handles are equal when they reach the same live target, or when both read as none.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* live() const {
#ifdef NDEBUG
        return get();
#else
        T* target = get();
        if (!target) detail::failNoneHandle(typeid(T), id_);
        return target;
#endif
    }

    ObjectId id_;
};

// Handle to a target whose static type is only known at run time (dynamic_cast on access).
template <class T, class U>
Handle<T> handle_cast(const Handle<U>& h) {
    return Handle<T>(dynamic_cast<T*>(h.get()));
}

}  // namespace eng
