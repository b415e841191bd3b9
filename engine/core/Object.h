#pragma once
// Base of everything a handle can point at (scene objects and components). Each object takes a
// slot in the registry while it lives; handles resolve through that slot.
#include <string>
#include <vector>

#include "engine/core/ObjectId.h"

namespace eng {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

// The slot table behind handles. Lives as long as the process; ids are never reused with the
// same generation, so handles from an earlier test world read as none in a later one.
class ObjectRegistry {
public:
    static ObjectRegistry& instance();

    ObjectId add(Object* object);
    void remove(ObjectId id);
    Object* resolve(ObjectId id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace eng
