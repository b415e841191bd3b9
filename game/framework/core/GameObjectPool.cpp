/*
 * Hands out scene objects by key, reusing a deactivated one before copying the template. The short
 * CreateObject forms fill in key, rotation and parent and end in the five-argument form, which
 * asks FindUsable first and otherwise makes a copy and records it with Add. There is no separate
 * free list: the object's own active flag is the state that creation, release and sweep share. The
 * start launches the loop that calls Sweep.
 */
#include "game/framework/core/GameObjectPool.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/DelayToInvoke.h"

namespace tt {
namespace {
eng::ComponentRegistration<GameObjectPool> registration("GameObjectPool");

const eng::Quaternion kIdentity{1, 0, 0, 0};
}  // namespace

std::string PoolTemplate::name() const {
    if (object_) return object_->name();
    if (asset_) return asset_->name();
    return {};
}

eng::GameObject* PoolTemplate::instantiate(const eng::Vector3& position, const eng::Quaternion& rotation,
                                           eng::Transform* parent) const {
    if (object_) return eng::instantiate(*object_, position, rotation, parent);
    if (asset_) return eng::instantiate(*asset_, position, rotation, parent);
    eng::Log::error("the object pool was asked to copy no template");
    return nullptr;
}

// A reused object ignores the source: whatever was stored under the key comes back, so one key
// must stand for one kind of object.
eng::GameObject* GameObjectPool::CreateObject(const std::string& key, const PoolTemplate& source,
                                              const eng::Vector3& position, const eng::Quaternion& rotation,
                                              eng::Transform* parent) {
    if (eng::GameObject* free = FindUsable(key)) {
        free->transform()->setPosition(position);
        free->transform()->setRotation(rotation);
        free->transform()->setParent(parent, true);
        // Activated last, so the object is already placed and parented when it becomes active.
        free->setActive(true);
        return free;
    }
    eng::GameObject* made = source.instantiate(position, rotation, parent);
    if (!made) return nullptr;
    Add(key, made);
    return made;
}

eng::GameObject* GameObjectPool::CreateObject(const std::string& key, const PoolTemplate& source,
                                              const eng::Vector3& position, const eng::Quaternion& rotation) {
    return CreateObject(key, source, position, rotation, nullptr);
}

eng::GameObject* GameObjectPool::CreateObject(const std::string& key, const PoolTemplate& source,
                                              const eng::Vector3& position) {
    return CreateObject(key, source, position, kIdentity, nullptr);
}

// The template's name is the key, so two templates of the same name share one list.
eng::GameObject* GameObjectPool::CreateObject(const PoolTemplate& source, const eng::Vector3& position) {
    return CreateObject(source.name(), source, position, kIdentity, nullptr);
}

eng::GameObject* GameObjectPool::CreateObject(const PoolTemplate& source, const eng::Vector3& position,
                                              eng::Transform* parent) {
    return CreateObject(source.name(), source, position, kIdentity, parent);
}

// Does not reserve what it returns: the object stays free until it is activated, and a second call
// before that returns the same one.
eng::GameObject* GameObjectPool::FindUsable(const std::string& key) {
    auto it = cache.find(key);
    if (it == cache.end()) return nullptr;
    auto& list = it->second;
    for (auto entry = list.begin(); entry != list.end();) {
        eng::GameObject* object = entry->get();
        if (!object) {
            entry = list.erase(entry);
            continue;
        }
        if (!object->activeSelf()) return object;
        ++entry;
    }
    return nullptr;
}

void GameObjectPool::Add(const std::string& key, eng::GameObject* object) {
    cache[key].emplace_back(object);
}

void GameObjectPool::MyDestory(eng::GameObject* object) {
    if (object) object->setActive(false);
}

void GameObjectPool::MyDestory(eng::GameObject* object, double delaySeconds) {
    // The task keeps a handle, so an object destroyed during the delay is skipped.
    eng::Handle<eng::GameObject> target(object);
    startTask(DelayToInvoke::DelayToInvokeDo(
        [target] {
            if (eng::GameObject* o = target.get()) o->setActive(false);
        },
        delaySeconds));
}

// Releases the key's objects that are still in use, and keeps their entries, ready for reuse until
// the next sweep.
void GameObjectPool::MyDestory_Key(const std::string& key) {
    auto it = cache.find(key);
    if (it == cache.end()) return;
    // Copy: deactivation callbacks may ask the pool for more objects.
    const auto list = it->second;
    for (const auto& entry : list)
        if (eng::GameObject* o = entry.get()) o->setActive(false);
}

void GameObjectPool::Sweep() {
    for (auto& [key, list] : cache) {
        // Collected first and destroyed afterwards, because erasing entries inside the loop over
        // the list would invalidate its iterators.
        std::vector<eng::GameObject*> released;
        for (const auto& entry : list)
            if (eng::GameObject* o = entry.get(); o && !o->activeSelf()) released.push_back(o);
        for (eng::GameObject* o : released) {
            std::erase_if(list, [o](const eng::Handle<eng::GameObject>& h) { return h.get() == o; });
            eng::destroy(o);
        }
    }
}

eng::Task GameObjectPool::sweepLoop() {
    eng::Handle<GameObjectPool> self(this);
    while (true) {
        // The wait comes first, so a new pool is not swept at once. How long a released object
        // lasts depends on timing: released 1 s after a pass it has about 29 s left, released 29 s
        // after, about 1 s.
        co_await eng::waitForSeconds(kSweepSeconds);
        if (GameObjectPool* pool = self.get()) pool->Sweep();
    }
}

void GameObjectPool::start() {
    eng::dontDestroyOnLoad(gameObject());
    startTask(sweepLoop());
}

}  // namespace tt
