#pragma once
// A small room for the authoring tools' tests (header only): the head-wear test floor of the
// play tests on the shipped content (its "yifu" sprites and clothes layout), a fresh data folder,
// and builders for dressing figures (the six part renderers of a wearer, with "Body/HitBodyPoint")
// and for heads with sprites to turn into head wear. `Mode(true)` switches the authoring mode on.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/DataPaths.h"
#include "game/play/clothes/ClothesPainter.h"
#include "game/play/clothes/authoring/AuthoringSession.h"
#include "support/FreshDir.h"
#include "support/WearWorld.h"

namespace authortest {

// Points the resource loader at a content folder for the life of a test.
class ContentRoot {
public:
    explicit ContentRoot(const std::filesystem::path& root) : previous_(eng::Resources::contentRoot()) {
        eng::Resources::setContentRoot(root);
    }
    ~ContentRoot() { eng::Resources::setContentRoot(previous_); }

private:
    std::filesystem::path previous_;
};

// A content folder with the shipped clothes sprites and no clothes layout.
inline std::filesystem::path ContentWithoutLayout() {
    const auto dir = testsupport::freshDir("tt-author-nolayout");
    std::filesystem::create_directories(dir / "Resources");
    std::filesystem::copy(std::filesystem::path(TOYTOWER_CONTENT_DIR) / "Resources" / "yifu",
                          dir / "Resources" / "yifu", std::filesystem::copy_options::recursive);
    return dir;
}

class AuthoringWorld {
public:
    explicit AuthoringWorld(std::filesystem::path content = TOYTOWER_CONTENT_DIR)
        : content_(content), data_(testsupport::freshDir("tt-author-data")) {
        eng::DataPaths::setDataDir(data_);
        wear_.emplace();
    }
    ~AuthoringWorld() {
        wear_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    weartest::WearWorld& wear() { return *wear_; }
    eng::TestWorld& world() { return wear_->world(); }
    void step(int frames = 1) { wear_->step(frames); }
    const std::filesystem::path& data() const { return data_; }
    void Mode(bool on) {
        if (on) world().engine().service<tt::AuthoringSession>().Enable(data_ / "out");
    }

    // A figure at `x` with the six part renderers; `parts` gives sprites ("yifu/<name>") and local
    // places to some of them by part name (a CBody at "Body/CBody", the arms and legs under
    // "LArm" and so on, the cape under "Body").
    struct Part {
        std::string name;
        std::string sprite;  // empty: none
        eng::Vector2 at{0.0f};
    };
    eng::GameObject* Figure(const std::string& name, float x, const std::vector<Part>& parts = {},
                            bool withSlot = true) {
        eng::GameObject* o = world().create(name, wear_->floor());
        o->transform()->setPosition({x, -3, 0});
        if (withSlot) o->addComponent<tt::SetClothes>();
        eng::GameObject* body = world().create("Body", o);
        world().create("HitBodyPoint", body)->transform()->setLocalPosition({0, 0.05f, 0});
        const std::pair<const char*, const char*> layers[] = {{"LArm", "CLArm"}, {"Body", "CBody"},
                                                              {"RArm", "CRArm"}, {"LLeg", "CLLeg"},
                                                              {"RLeg", "CRLeg"}, {"Body", "Cape"}};
        for (const auto& [holder, layer] : layers) {
            eng::Transform* h = o->transform()->find(holder);
            eng::GameObject* parent = h ? h->gameObject() : world().create(holder, o);
            auto* r = world().create(layer, parent)->addComponent<eng::SpriteRenderer>();
            for (const Part& p : parts)
                if (p.name == layer) {
                    if (!p.sprite.empty()) r->setSprite(eng::Resources::load<eng::Sprite>(p.sprite));
                    r->transform()->setLocalPosition({p.at.x, p.at.y, 0});
                }
        }
        return o;
    }
    static std::string PartSprite(eng::GameObject* figure, const std::string& part) {
        eng::Transform* tf = tt::ClothesPainter::FindDeep(figure->transform(), part);
        const auto* r = tf ? tf->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr;
        return r && r->sprite() ? r->sprite()->name() : "";
    }

private:
    ContentRoot content_;
    std::filesystem::path data_;
    std::optional<weartest::WearWorld> wear_;
};

}  // namespace authortest
