/*
 * Gives each object a slot and a generation for its lifetime, and reuses freed slots last-in,
 * first-out.
 */
#include "engine/core/Object.h"

namespace eng {

Object::Object() : id_(ObjectRegistry::instance().add(this)) {}

Object::~Object() {
    ObjectRegistry::instance().remove(id_);
}

ObjectRegistry& ObjectRegistry::instance() {
    static ObjectRegistry registry;
    return registry;
}

ObjectId ObjectRegistry::add(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object = object;
    // A slot's first object gets generation 1, removal moves it to 2 and the next object gets 3.
    // On wraparound 0 is skipped, because resolve() reads it as none.
    if (++slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
}

void ObjectRegistry::remove(ObjectId id) {
    if (id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    // Without this test a repeated remove would list the index in free_ twice, and two objects
    // would share one slot.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // Bump now so any handle to the old object stops resolving even before the slot is reused.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
}

}  // namespace eng
