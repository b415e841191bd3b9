#pragma once
// Base of the app's one-per-type components. `Instance()` takes an active component of the type
// that is already in the loaded scenes, or makes one on a new object "Singleton of <type>", and
// runs `Init` on it; the next call returns the same component until it is destroyed, after which
// the next call resolves (and initialises) a fresh one. The base does not keep its object across
// engine scene loads: the subclasses that must survive loads do that themselves.
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "game/framework/core/SingletonRegistry.h"

namespace tt {

template <class T>
class MonoSingleton : public eng::Behaviour {
public:
    static T* Instance() {
        eng::Engine& engine = eng::Engine::current();
        auto& registry = engine.service<SingletonRegistry>();
        if (auto* known = registry.get(typeid(T))) return static_cast<T*>(known);
        T* found = engine.findObjectOfType<T>();
        if (!found) {
            eng::GameObject* object =
                eng::createObject("Singleton of " + SingletonRegistry::typeName(typeid(T)));
            found = object->addComponent<T>();
        }
        registry.set(typeid(T), found);
        eng::Handle<T> kept(found);
        found->Init();
        return kept.get();  // Init may have destroyed it
    }

    // Runs once each time the instance is resolved.
    virtual void Init() {}
};

}  // namespace tt
