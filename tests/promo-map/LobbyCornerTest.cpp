// The lobby's maker's-apps corner widens the lobby's pan to the right: the hall's wallpaper,
// rail and floor and the lobby's base colour still reach past the view at both ends for every
// screen up to 40 units wide (aspect 3.7), wherever the pan lets the camera stand, and the corner
// stands inside the pan's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"

namespace {

using nlohmann::json;
const std::filesystem::path kContent = TOYTOWER_CONTENT_DIR;

json readJson(const std::filesystem::path& path) {
    return json::parse(eng::Files::read(path).value_or("null"), nullptr, false);
}

const json* child(const json& parent, const std::string& name) {
    if (!parent.contains("children")) return nullptr;
    for (const json& c : parent["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

float x(const json& object) {
    return object.contains("position") ? object["position"][0].get<float>() : 0.0f;
}

struct Span {
    float min, max;
};

// A sprite's width in world units, by its descriptor's pixels and pixels per unit.
float spriteWidth(const std::string& sprite) {
    const json d = readJson(kContent / "Resources" / (sprite + ".sprite.json"));
    return d["size"][0].get<float>() / d.value("pixelsPerUnit", 100.0f);
}

// How far the view reaches for a screen of half width h: the pan keeps the camera between the
// markers less h, at their middle when the room is narrower than that, and a room whose right
// marker is inside the screen is fitted to the screen around x 0.
Span viewReach(float left, float right, float h) {
    if (right < h) return {-h, h};
    if (left + h <= right - h) return {left, right};
    const float middle = 0.5f * (left + right);
    return {middle - h, middle + h};
}

TEST(LobbyCorner, TheHallReachesPastTheViewAtTheWidenedRightEnd) {
    const json scene = readJson(kContent / "scenes" / "Main.scene.json");
    ASSERT_TRUE(scene.is_object());
    const json* lobby = nullptr;
    for (const json& o : scene["objects"])
        if (o.value("name", "") == "SelectRoom") lobby = &o;
    ASSERT_NE(lobby, nullptr);
    const json* leftMarker = child(*lobby, "Left");
    const json* rightMarker = child(*lobby, "Right");
    const json* corner = child(*lobby, "MakersCorner");
    ASSERT_TRUE(leftMarker && rightMarker && corner);
    const float left = x(*leftMarker), right = x(*rightMarker);

    // The corner's wall panel stands inside the range the pan shows.
    const json cornerTemplate =
        readJson(kContent / "Resources" / "Prefabs" / "Lobby" / "MakersCorner.prefab.json");
    const json* wall = child(cornerTemplate, "Wall");
    ASSERT_NE(wall, nullptr);
    const float wallHalf = 0.5f * spriteWidth(wall->at("components")[0]["sprite"]);
    EXPECT_LE(x(*corner) + x(*wall) + wallHalf, right + 1e-4f);
    EXPECT_GE(x(*corner) + x(*wall) - wallHalf, left);

    const json hall = readJson(kContent / "Resources" / "Prefabs" / "Lobby" / "Hall.prefab.json");
    struct Look {
        std::string name;
        Span span;
    };
    std::vector<Look> looks;
    for (const char* name : {"Wallpaper", "Rail", "Floor"}) {
        const json* part = child(hall, name);
        ASSERT_NE(part, nullptr) << name;
        const json& renderer = part->at("components")[0];
        const float scale = part->contains("scale") ? part->at("scale")[0].get<float>() : 1.0f;
        const float width = renderer.contains("size") ? renderer["size"][0].get<float>()
                                                      : spriteWidth(renderer["sprite"]) * scale;
        looks.push_back({name, {x(*part) - width / 2, x(*part) + width / 2}});
    }
    const json* bg = child(*lobby, "Bg");
    ASSERT_NE(bg, nullptr);
    const float bgWidth = spriteWidth(bg->at("components")[0]["sprite"]);
    looks.push_back({"Bg", {x(*bg) - bgWidth / 2, x(*bg) + bgWidth / 2}});

    for (float h = 7.2f; h <= 20.0f; h += 0.1f) {
        const Span view = viewReach(left, right, h);
        for (const Look& look : looks) {
            EXPECT_LE(look.span.min, view.min) << look.name << " at half width " << h;
            EXPECT_GE(look.span.max, view.max) << look.name << " at half width " << h;
        }
    }
}

}  // namespace
