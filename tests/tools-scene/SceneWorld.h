#pragma once
// A small room for the scene set-up tools' tests (header only): an engine with a stepped clock on
// the shipped content (its authoring sprites), a fresh data folder, and the authoring mode on or
// off as the test asks; and the look-up of a scene file's child node.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/DataPaths.h"
#include "engine/testing/TestWorld.h"
#include "game/play/clothes/authoring/AuthoringSession.h"
#include "support/FreshDir.h"

namespace scenetest {

class SceneWorld {
public:
    explicit SceneWorld(bool authoring = true)
        : previousRoot_(eng::Resources::contentRoot()), data_(testsupport::freshDir("tt-scene-data")) {
        eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
        eng::DataPaths::setDataDir(data_);
        if (authoring) world_.engine().service<tt::AuthoringSession>().Enable(data_ / "out");
    }
    ~SceneWorld() {
        eng::Resources::setContentRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    eng::TestWorld& world() { return world_; }
    const std::filesystem::path& data() const { return data_; }
    void step(int frames = 1) { world_.step(frames); }

    // An object at world `at` under `parent` with the authoring crown sprite (pivot at its centre).
    eng::GameObject* SpriteObject(const std::string& name, eng::GameObject* parent, eng::Vector3 at) {
        eng::GameObject* o = world_.create(name, parent);
        o->transform()->setPosition(at);
        o->addComponent<eng::SpriteRenderer>()->setSprite(
            eng::Resources::load<eng::Sprite>("Sprites/Authoring/Crown"));
        return o;
    }

private:
    std::filesystem::path previousRoot_;
    std::filesystem::path data_;
    eng::TestWorld world_;
};

inline void ExpectNear(eng::Vector3 a, eng::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The child node named `name` of a scene file's node, or null.
inline const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (const nlohmann::json& c : *children)
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

}  // namespace scenetest
