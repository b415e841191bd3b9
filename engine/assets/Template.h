#pragma once
// A template (prefab): an object tree kept as data, instantiated into the world on demand.
// Files are "<name>.prefab.json" in a resource folder.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

namespace eng {

class GameObject;
class Transform;

class Template final : public Asset {
public:
    Template(nlohmann::json root, std::string sourceFile)
        : root_(std::move(root)), file_(std::move(sourceFile)) {}
    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }

private:
    nlohmann::json root_;
    std::string file_;
};

// Copies a template or a live object (its whole subtree) under `parent` (or as a root of the active
// scene), names the copy "<name>(Clone)" and runs its lifecycle before returning. References
// inside the copied subtree point at the copies; references outside it are kept. Returns nullptr
// (with a log line) when the source cannot be built. The forms with a world position (and
// rotation) place the copy there before its lifecycle runs, so what wakes in it already sees
// where it stands.
GameObject* instantiate(const Template& source, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& source, Transform* parent = nullptr);
GameObject* instantiate(const Template& source, const Vector3& position, Transform* parent = nullptr);
GameObject* instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace eng
