#pragma once
// Builds object trees from scene and template data, and writes live trees back to the same form
// (which is how live objects are cloned). Trees are built detached: no lifecycle call runs until
// the whole file is made and every reference resolved, and a failed build leaves nothing behind.
//
// Object data:
//   { "name": "Bed", "active": true, "layer": 0, "tag": "Untagged",
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//     "components": [ { "type": "SpriteRenderer", "enabled": true, "<field>": value, ... } ],
//     "children": [ ... ] }
// A template instance:
//   { "template": "Prefabs/Bed", "name": "Bed2", "position": [...], ...,
//     "overrides": [ { "path": "Pillow", "active": false, "position": [...],
//                      "component": "Lamp", "fields": { "delay": 2 } } ],
//     "components": [ ... added to the instance's root ... ],
//     "children": [ ... added under the instance's root ... ] }
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/BuildContext.h"

namespace eng {

class Component;
class ComponentType;
class GameObject;
class Scene;
class Transform;

class ObjectBuilder {
public:
    // Builds one detached subtree from object data; nullptr with ctx.error() on failure. A broken
    // child inside it is left out (logged), never the whole subtree.
    static std::unique_ptr<GameObject> build(const nlohmann::json& data, BuildContext& ctx,
                                             const std::string& parentPath);
    // As build, but a failure is logged as the object being left out and cleared, so that the
    // caller goes on with the next object.
    static std::unique_ptr<GameObject> buildOrSkip(const nlohmann::json& data, BuildContext& ctx,
                                                   const std::string& parentPath);
    // Builds a template's tree as its own reference scope (paths inside it are relative to its root).
    static std::unique_ptr<GameObject> buildTemplate(const nlohmann::json& templateRoot, BuildContext& ctx,
                                                     const std::string& templateFile);
    static bool readComponentsAndChildren(const nlohmann::json& data, GameObject& object, BuildContext& ctx,
                                          const std::string& path);
    static bool readFields(Component& component, const ComponentType& type, const nlohmann::json& fields,
                           BuildContext& ctx);

    static nlohmann::json write(const GameObject& root, WriteContext& w);

    // Puts a detached tree into the world and runs its lifecycle; `arrange`, when given, runs on
    // the placed root just before that (to set its world pose while nothing has woken yet).
    static GameObject* place(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene,
                             const std::function<void(GameObject&)>& arrange = {});
    // Takes ownership of a detached child while building.
    static void adopt(GameObject& parent, std::unique_ptr<GameObject> child);
    static void addRootTo(Scene& scene, std::unique_ptr<GameObject> root);
    static void setActiveFlag(GameObject& object, bool active);

private:
    static std::unique_ptr<GameObject> buildObject(const nlohmann::json& data, BuildContext& ctx,
                                                   const std::string& parentPath);
};

}  // namespace eng
