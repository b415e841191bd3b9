// On every floor of the shipped "Main", the things a child touches or drops onto start apart:
// no two starting places of goods, characters, doors, props and the places things land on
// overlap (something resting on or in another, like a toy on its shelf, is the exception).
#include <gtest/gtest.h>

#include <algorithm>

#include "DemoContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/vessels/Vessel.h"
#include "support/FreshDir.h"

namespace {

struct Place {
    eng::GameObject* object;
    eng::Vector2 min, max;
};

eng::Vector2 planar(const eng::Matrix4& m, eng::Vector3 p) {
    const eng::Vector4 w = m * eng::Vector4(p, 1.0f);
    return {w.x, w.y};
}

// The x-y box a collider covers, from its data (inactive floors have no live bounds).
bool boxOf(eng::GameObject* o, Place& place) {
    const eng::Matrix4 m = o->transform()->localToWorldMatrix();
    std::vector<eng::Vector2> corners;
    if (auto* box = o->getComponent<eng::BoxCollider>()) {
        const eng::Vector3 c = box->center(), h = box->size() * 0.5f;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners.push_back(planar(m, c + eng::Vector3(sx * h.x, sy * h.y, 0)));
    } else if (auto* box2 = o->getComponent<eng::BoxCollider2D>()) {
        // A 2D box counts only as a place something is put in or on (not the floor areas).
        auto* vessel = o->getComponent<tt::Vessel>();
        if (!vessel || vessel->Mytitle == tt::_MyTitleEnum::ground ||
            vessel->Mytitle == tt::_MyTitleEnum::groundVessel)
            return false;
        const eng::Vector2 c = box2->offset(), h = box2->size() * 0.5f;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners.push_back(planar(m, eng::Vector3(c + eng::Vector2(sx * h.x, sy * h.y), 0)));
    } else {
        return false;
    }
    place.object = o;
    place.min = place.max = corners.front();
    for (const auto& p : corners) {
        place.min = glm::min(place.min, p);
        place.max = glm::max(place.max, p);
    }
    return true;
}

void collect(eng::GameObject* o, std::vector<Place>& out) {
    if (!o->activeSelf()) return;
    Place p{};
    if (boxOf(o, p)) out.push_back(p);
    for (const auto& child : o->children()) collect(child.get(), out);
}

bool overlap(const Place& a, const Place& b) {
    const float dx = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float dy = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return dx > 1e-3f && dy > 1e-3f;
}

bool related(eng::GameObject* a, eng::GameObject* b) {
    return a->transform()->isChildOf(b->transform()) || b->transform()->isChildOf(a->transform());
}

TEST(StartPlaces, NoTwoThingsOnAFloorStartInEachOthersPlace) {
    const auto dir = testsupport::freshDir("tt-places");
    eng::Screen::setSize(1280, 720);
    eng::DataPaths::setDataDir(dir);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();
    {
        eng::TestWorld w(1.0 / 60.0);
        w.loadScene("Main", contenttest::DemoContent::read(contenttest::DemoContent::root() / "scenes" /
                                                           "Main.scene.json"));
        for (int k = 1; k <= 6; ++k) {
            const std::string floor = "Floor" + std::to_string(k);
            SCOPED_TRACE(floor);
            eng::GameObject* root = w.find(floor);
            ASSERT_NE(root, nullptr);
            std::vector<Place> places;
            for (const auto& child : root->children()) collect(child.get(), places);
            EXPECT_GE(places.size(), 10u) << "the floor's goods, characters, doors and props";
            for (std::size_t i = 0; i < places.size(); ++i)
                for (std::size_t j = i + 1; j < places.size(); ++j)
                    if (overlap(places[i], places[j]) && !related(places[i].object, places[j].object))
                        ADD_FAILURE() << places[i].object->path() << " and " << places[j].object->path()
                                      << " start in one place";
        }
    }
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    std::filesystem::remove_all(dir);
}

}  // namespace
