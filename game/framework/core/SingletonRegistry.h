#pragma once
// The per-engine table behind MonoSingleton<T>::Instance(): one handle per singleton type, so the
// instances belong to the running engine (a new engine, as in each test, starts with none) and a
// destroyed instance reads as none without any clean-up code.
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace tt {

class SingletonRegistry final : public eng::EngineService {
public:
    explicit SingletonRegistry(eng::Engine&) {}

    eng::Component* get(std::type_index type) const;
    void set(std::type_index type, eng::Component* component);

    // The name a made singleton's object carries: the registered component name when the type is
    // registered for scene files, else the demangled C++ name.
    static std::string typeName(std::type_index type);

private:
    std::unordered_map<std::type_index, eng::Handle<eng::Component>> instances_;
};

}  // namespace tt
