#pragma once
// Keyed pool of scene objects (effects, spawned goods): a released object is only deactivated and
// is handed out again by the next request of its key; every 30 s the released objects are
// destroyed, so an unused pool shrinks back. An object counts as free only when its own active
// flag is off: one hidden because its parent is inactive is still in use. Kept across engine
// scene loads from its start on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

// What the pool copies when it has no free object: a live object or a template asset.
class PoolTemplate {
public:
    PoolTemplate(const eng::GameObject* object) : object_(object) {}
    PoolTemplate(const eng::Template& asset) : asset_(&asset) {}
    PoolTemplate(const std::shared_ptr<eng::Template>& asset) : asset_(asset.get()) {}

    // The object's name, or the template's resource name.
    std::string name() const;
    // A copy at the world position and rotation, placed before it wakes; nullptr (logged) when
    // there is nothing to copy.
    eng::GameObject* instantiate(const eng::Vector3& position, const eng::Quaternion& rotation,
                                 eng::Transform* parent) const;

private:
    const eng::GameObject* object_ = nullptr;
    const eng::Template* asset_ = nullptr;
};

class GameObjectPool final : public MonoSingleton<GameObjectPool> {
public:
    static constexpr double kSweepSeconds = 30.0;

    eng::GameObject* CreateObject(const std::string& key, const PoolTemplate& source,
                                  const eng::Vector3& position, const eng::Quaternion& rotation,
                                  eng::Transform* parent);
    eng::GameObject* CreateObject(const std::string& key, const PoolTemplate& source,
                                  const eng::Vector3& position, const eng::Quaternion& rotation);
    eng::GameObject* CreateObject(const std::string& key, const PoolTemplate& source,
                                  const eng::Vector3& position);
    eng::GameObject* CreateObject(const PoolTemplate& source, const eng::Vector3& position);
    eng::GameObject* CreateObject(const PoolTemplate& source, const eng::Vector3& position,
                                  eng::Transform* parent);

    // The first free object of the key; drops entries destroyed elsewhere on the way.
    eng::GameObject* FindUsable(const std::string& key);
    void Add(const std::string& key, eng::GameObject* object);

    // Releases by deactivating; the object keeps its parent.
    void MyDestory(eng::GameObject* object);
    void MyDestory(eng::GameObject* object, double delaySeconds);
    void MyDestory_Key(const std::string& key);

    // One pass of the periodic sweep: destroys every released object. Public for tools and tests.
    void Sweep();

    const std::map<std::string, std::vector<eng::Handle<eng::GameObject>>>& Cache() const { return cache; }

    void start() override;

private:
    eng::Task sweepLoop();

    std::map<std::string, std::vector<eng::Handle<eng::GameObject>>> cache;
};

}  // namespace tt
