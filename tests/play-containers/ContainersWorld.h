#pragma once
// Scene data for the container tests, added to Floor1 of the tray tests' world before it loads:
// containers with their scene children, toys, food and characters, and a few readers. Tween
// lengths land on the world's 50 frames a second.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "../play-tray/TrayWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace containerstest {

using nlohmann::json;

inline json box2d(eng::Vector2 size, eng::Vector2 offset = {0, 0}) {
    return {{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}, {"offset", {offset.x, offset.y}}};
}

inline json at(const std::string& name, eng::Vector3 p) {
    return {{"name", name}, {"position", {p.x, p.y, p.z}}};
}

// A container object: its component (type and fields) and a box collider, children first.
inline json container(const std::string& name, eng::Vector3 pos, json component, eng::Vector2 size,
                      json children = json::array()) {
    return {{"name", name},
            {"position", {pos.x, pos.y, pos.z}},
            {"components", {box2d(size), std::move(component)}},
            {"children", std::move(children)}};
}

// A carried item with a sprite and a box collider of `size`; `type` is "Toys" or "Food".
inline json item(const std::string& name, eng::Vector3 pos, eng::Vector2 size,
                 const std::string& type = "Toys") {
    return {{"name", name},
            {"position", {pos.x, pos.y, pos.z}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Characters/mao_body"}},
              {{"type", "BoxCollider"}, {"size", {size.x, size.y, 1}}},
              {{"type", type},
               {"hitTitles", {"ground", "groundVessel", "rock", "food", "chair", "justCharacter"}},
               {"canRebuild", true}},
              {{"type", "DragMoveCam"}, {"canMove", false}}}}};
}

inline float localZ(const eng::Transform* tf) {
    float z = std::fmod(tf->localEulerAngles().z, 360.0f);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
}

}  // namespace containerstest
